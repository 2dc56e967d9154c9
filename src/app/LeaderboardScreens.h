#pragma once

namespace engine {
class GameObject;
}

class CarouselPage;
class ContentRegistry;
class NewCarouselSlider;

// The leaderboard screens: the main menu's leaderboard page with its tabs, the leaderboard popup and
// the player info overlay.
class LeaderboardScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
    // The tabs under the page's title; horizontal drags on a list still swipe the carousel.
    static void BuildLeaderboardPage(CarouselPage& page, NewCarouselSlider& slider);
};
