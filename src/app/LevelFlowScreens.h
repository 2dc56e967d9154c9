#pragma once

namespace engine {
class Scene;
}

class ContentRegistry;

// The road of a level: the in-game panel (with the score) and the end-of-level panels, and the game
// controller with the level's scene objects (ball catalogue, game state, the camera over the ring).
class LevelFlowScreens {
public:
    static void RegisterScreens(ContentRegistry& registry);
    // Wires the gameplay events once the scene has loaded.
    static void RegisterLoadHooks();
    static void Build(engine::Scene& scene);
};
