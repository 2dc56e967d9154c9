#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

class ContentRegistry;

// The game's one scene, built in code: its objects, their components and the start-up hooks.
class GameScene {
public:
    // Registers the start-up hooks and builds the scene on the engine.
    static void Load(engine::Engine& engine);
    static void Build(engine::Scene& scene);
    // Every screen of the game.
    static ContentRegistry Content();
};
