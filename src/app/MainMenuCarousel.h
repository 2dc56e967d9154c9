#pragma once

namespace engine {
class GameObject;
}

// The main menu's carousel of pages (shop, leaderboard, game, skin shop) and the tab bar under it,
// built into a panel. Until the pages have their own content each shows its title.
class MainMenuCarousel {
public:
    // Returns the game page, for the play page's content.
    static engine::GameObject& Build(engine::GameObject& panel);
};
