#pragma once

namespace engine {
class GameObject;
}

class CarouselPage;
class LeaderboardScrollWrapper;
class ContentRegistry;
class NewCarouselSlider;

// The leaderboard screens: the main menu's leaderboard page with its tabs, the leaderboard popup and
// the player info overlay.
class LeaderboardScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
    // The tabs under the page's title; horizontal drags on a list still swipe the carousel.
    static void BuildLeaderboardPage(CarouselPage& page, NewCarouselSlider& slider);
    // A ranking list filling the panel below its top; inside the main menu's carousel a sideways drag
    // on it swipes the carousel.
    static LeaderboardScrollWrapper& BuildList(engine::GameObject& panel, float top);
};
