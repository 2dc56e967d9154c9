#pragma once

namespace engine {
class GameObject;
}

// The main menu's carousel of pages (shop, leaderboard, game, skin shop) with the tab bar under it
// and the top bar above it, built into a panel, and the energy controller they use. The game page
// holds the play page, the shop and leaderboard pages their own; the skin shop page shows its title
// until it has its content.
class MainMenuCarousel {
public:
    // Returns the game page, for the play page's content.
    static engine::GameObject& Build(engine::GameObject& panel);
};
