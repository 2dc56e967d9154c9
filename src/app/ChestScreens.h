#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ContentRegistry;

// The reward chests' screens: the level and star chest buttons on the main menu's game page and the
// chest popup; the reward controller and the ball-set catalogue behind them.
class ChestScreens {
public:
    static constexpr const char* LevelChestName = "Level Chest";
    static constexpr const char* StarChestName = "Star Chest";

    static void RegisterScreens(ContentRegistry& registry);
    // Below the Play button, side by side.
    static void BuildChestButtons(engine::GameObject& gamePage);
    // At the scene's root.
    static void Build(engine::Scene& scene);
};
