#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <string>

#include "core/OstLog.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/world/Physics.h"

class MultiplierBalloonBehaviour;
namespace engine {
class Camera;
class SplinePath;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui
}  // namespace engine

// Times the bonus balloons and computes their flight: a countdown in real time against the server
// clock, kept across levels and, after a claim, across restarts.
class BalloonSpawnController : public engine::Component {
public:
    static constexpr float kNoCountdown = std::numeric_limits<float>::lowest();
    static constexpr float kMaxRayDistance = 20.0f;

    // Set with the scene: the resource path of the balloon template and the flight's references.
    std::string _baloonTemplate;
    engine::ObjectRef<engine::ui::RectTransform> _spawnRectPoint;
    float _spawnHeight = 0.0f;
    // A layer mask: bit 1 << layer.
    int _groundLayer = engine::Physics::kAllLayers;
    engine::ObjectRef<engine::SplinePath> _baloonPath;
    engine::ObjectRef<engine::ui::Button> _baloonButton;
    void SetCamera(engine::Camera* camera);
    engine::Camera* Camera() const;

    void Initialize();
    void OnFirstSort(bool);
    engine::Routine SpawnRoutine(float delay);
    void SpawnBaloon();
    void OnBaloonBurst(bool claimed);
    void OnGameOver();

    const glm::vec3& SpawnPoint() const { return _spawnPoint; }
    const glm::vec3& DestinationPoint() const { return _destinationPoint; }
    float MoveSpeed() const { return _moveSpeed; }
    // Seconds left of the countdown; kNoCountdown when none is under way.
    float RemainingToSpawn() const { return _remainingToForDespawn; }
    bool IsCountingDown() const;
    // Null when no balloon flies.
    MultiplierBalloonBehaviour* ActiveBaloon() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool BalloonEnabled() const;
    void StartCountdown(float delay);
    void StopCountdown();
    // The flight's length in world units; none when the path or the rays give none.
    std::optional<float> TripLength() const;
    // The ground under a screen point, at the flight's height; logs the error when the ray misses.
    std::optional<glm::vec3> GroundPoint(const glm::vec3& screenPoint, const char* missError) const;

    glm::vec3 _spawnPoint{0.0f};
    glm::vec3 _destinationPoint{0.0f};
    std::optional<engine::RoutineHandle> _spawnRoutine;
    engine::ObjectRef<MultiplierBalloonBehaviour> _activeBaloon;
    float _moveSpeed = 0.0f;
    float _remainingToForDespawn = kNoCountdown;
    engine::ObjectRef<engine::Camera> _camera;
    engine::Subscription _burst;
    engine::Subscription _firstSort;
    engine::Subscription _gameOver;
    OstLog Log{"BalloonSpawnController", DebugLevels::Debug};
};
