#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BalloonSpawnController;

// The scene objects of the bonus balloon: its template, the ground its placement rays hit, the
// path it flies along, and, on the in-game panel (enabled with each level), the entry marker, the
// button that follows the balloon and the spawner.
class BalloonContent {
public:
    static constexpr const char* kTemplatePath = "Gameplay/MultiplierBalloon";
    static constexpr int kGroundLayer = 9;
    static constexpr float kFlightHeight = 1.0f;

    static BalloonSpawnController& Build(engine::Scene& scene, engine::GameObject& inGamePanel);
};
