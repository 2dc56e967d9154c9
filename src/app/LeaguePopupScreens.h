#pragma once

class ContentRegistry;

// The league's popups: the league reward popup, which pays a finished league's coins.
class LeaguePopupScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
};
