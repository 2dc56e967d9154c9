#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

class ContentRegistry;

// The game's one scene, built in code: its objects, their components and the start-up hooks.
class GameScene {
public:
    // Registers the start-up hooks and builds the scene on the engine. The level editor is removed
    // once the scene has loaded unless it is kept.
    static void Load(engine::Engine& engine, bool keepEditor = false);
    static void Build(engine::Scene& scene);
    // Every screen of the game.
    static ContentRegistry Content();
};
