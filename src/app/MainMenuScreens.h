#pragma once

class ContentRegistry;

// The main menu: its carousel of pages and the tab bar under it.
class MainMenuScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
};
