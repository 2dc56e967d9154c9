#pragma once

class ContentRegistry;

// The league's popups: the rank-progress popup that plays a climb, and the league reward popup that
// pays a finished league's coins.
class LeaguePopupScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
};
