/*
 * Runs the cycle of countdown, flight and next countdown for the bonus balloon. Once the data is
 * loaded, Initialize works out the entry point, the end point and the speed, which later spawns
 * reuse. Enabling the object or the first sort starts a countdown, whose end spawns a balloon;
 * that balloon's Burst event starts the next one. When the level is destroyed, the countdown stops
 * but _remainingToForDespawn keeps its value, so the next level resumes it.
 */
#include "gameplay/balloon/BalloonSpawnController.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "core/DateTimeText.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SplinePath.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/balloon/MultiplierBalloonBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "services/OstGm.h"

void BalloonSpawnController::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

engine::Camera* BalloonSpawnController::Camera() const {
    return _camera ? _camera.Get() : engine::Camera::Main();
}

MultiplierBalloonBehaviour* BalloonSpawnController::ActiveBaloon() const {
    return _activeBaloon.Get();
}

bool BalloonSpawnController::IsCountingDown() const {
    return _spawnRoutine && IsRoutineRunning(*_spawnRoutine);
}

bool BalloonSpawnController::BalloonEnabled() const {
    return GameConfig::Instance().BalloonEnabled;
}

void BalloonSpawnController::Awake() {
    if (_baloonButton) _baloonButton->gameObject().SetActive(false);
    // The set-up and both subscriptions wait for the loaded data, since the switch, the speed and
    // the intervals come from the configuration.
    GameController::DoAfterDataLoaded(*this, [this] {
        if (!BalloonEnabled()) return;
        Initialize();
        _burst = engine::Subscription(MultiplierBalloonBehaviour::Burst,
                                      [this](bool claimed) { OnBaloonBurst(claimed); });
        _firstSort = engine::Subscription(BallSortingController::BallsSorted,
                                          [this](bool sorted) { OnFirstSort(sorted); });
    });
}

void BalloonSpawnController::OnEnable() {
    if (BalloonEnabled()) OnFirstSort(false);
}

void BalloonSpawnController::OnDestroy() {
    // The handlers capture this and the events are static, so no subscription may outlive the
    // component.
    _burst = {};
    _gameOver = {};
    _firstSort = {};
}

std::optional<glm::vec3> BalloonSpawnController::GroundPoint(const glm::vec3& screenPoint,
                                                             const char* missError) const {
    const engine::Camera* camera = Camera();
    const std::optional<engine::RaycastHit> hit =
        camera
            ? engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), kMaxRayDistance, _groundLayer)
            : std::nullopt;
    // A missing camera ends here too and is logged with the same message as a ray that hits
    // nothing.
    if (!hit) {
        Log.Error(missError);
        return std::nullopt;
    }
    // Just x and z come from the hit: a hit at (-2, 0, 3) with a spawn height of 1 gives (-2, 1,
    // 3).
    return glm::vec3(hit->point.x, _spawnHeight, hit->point.z);
}

void BalloonSpawnController::Initialize() {
    // Zero marks the flight as not computed. Each early return below leaves it so, and SpawnBaloon
    // then makes no balloon.
    _moveSpeed = 0.0f;
    if (!_baloonPath || !_spawnRectPoint) {
        Log.Error("The balloon's path or spawn point is missing");
        return;
    }
    engine::Transform& pathTransform = _baloonPath->transform();
    const glm::vec3 pathPosition = pathTransform.Position();
    // Must come before TripLength, which adds this position to the waypoints.
    pathTransform.SetPosition({pathPosition.x, _spawnHeight, pathPosition.z});

    const glm::vec3 spawnScreen = _spawnRectPoint->transform().Position();
    const std::optional<glm::vec3> spawn = GroundPoint(spawnScreen, "Raycast couldn't collide with ground");
    if (!spawn) return;
    _spawnPoint = *spawn;

    const glm::vec3 edge = Camera()->WorldToScreenPoint({0.0f, spawnScreen.y, _spawnPoint.z});
    // The end point lies half a button past the right edge, so that the button can leave the view:
    // a screen 1080 wide and a button 150 wide give x = 1155.
    const float halfButton =
        _baloonButton ? engine::ui::RectTransform::Ensure(_baloonButton->gameObject()).Size().x / 2 : 0.0f;
    const std::optional<glm::vec3> destination =
        GroundPoint({static_cast<float>(engine::Screen::Width()) + halfButton, edge.y, edge.z},
                    "Raycast couldnt collide with ground");
    if (!destination) return;
    _destinationPoint = *destination;

    const std::optional<float> length = TripLength();
    const float duration = GameConfig::Instance().BaloonMovementDuration();
    // Written as a negated comparison so that a NaN duration is rejected along with zero and
    // negative ones.
    if (!length || !(duration > 0.0f)) {
        Log.Error("The balloon's flight has no length or no duration");
        return;
    }
    // The whole trip takes the movement duration.
    _moveSpeed = *length / duration;
    Log.Debug(fmt::format("<color=yellow>currentDistance: {} currentSpeed: {}</color>",
                          NumberText::General(*length), NumberText::General(_moveSpeed)));
}

std::optional<float> BalloonSpawnController::TripLength() const {
    const std::vector<glm::vec3>& waypoints = _baloonPath->Waypoints();
    const float pathLength = _baloonPath->Length();
    if (waypoints.size() < 2 || !(pathLength > 0.0f)) return std::nullopt;
    const glm::vec3 origin = _baloonPath->transform().Position();
    // Adds the same three legs the balloon flies: entry to first waypoint, the path itself, last
    // waypoint to end point. Waypoints are relative to the path object, hence the added origin.
    const float length = glm::distance(_spawnPoint, waypoints.front() + origin) + pathLength +
                         glm::distance(waypoints.back() + origin, _destinationPoint);
    if (!std::isfinite(length)) return std::nullopt;
    return length;
}

void BalloonSpawnController::OnFirstSort(bool) {
    // Ends its own subscription, so later sorts do not come here.
    _firstSort = {};
    if (!IsCountingDown()) {
        DateTime end;
        const std::string stored = PlayerData::BalloonBonusEndTime();
        // Resumes the wait saved by a claim. With an end time of 12:05:00 and a server time of
        // 12:02:00, 180 seconds remain. An empty, unreadable or past end time falls through to the
        // normal interval below.
        if (!stored.empty() && DateTimeText::TryParse(stored, end)) {
            const DateTime now = OstGm::ServerTimeNow();
            if (now < end) {
                const double seconds = std::chrono::duration<double>(end - now).count();
                Log.Debug(fmt::format("Remaining time to balloon spawn: {}", NumberText::General(seconds)));
                StartCountdown(static_cast<float>(seconds));
            }
        }
    }
    if (!IsCountingDown()) StartCountdown(GameConfig::Instance().BaloonSpawnInterval());
    _gameOver = engine::Subscription(LevelBehaviour::Destroyed, [this] { OnGameOver(); });
}

void BalloonSpawnController::StartCountdown(float delay) {
    // One countdown at a time: a call during a running one changes nothing, so enabling and the
    // first sort can both ask for it.
    if (IsCountingDown()) return;
    _spawnRoutine = StartRoutine(SpawnRoutine(delay));
}

void BalloonSpawnController::StopCountdown() {
    if (_spawnRoutine) StopRoutine(*_spawnRoutine);
    _spawnRoutine.reset();
}

engine::Routine BalloonSpawnController::SpawnRoutine(float delay) {
    // A remainder left by a stopped countdown wins over the given delay: stopped with 25 seconds
    // left, the next countdown lasts 25 seconds even when 60 are passed.
    if (_remainingToForDespawn == kNoCountdown) _remainingToForDespawn = delay;
    const DateTime target = OstGm::ServerTimeNow().AddSeconds(_remainingToForDespawn);
    // The server clock decides when the wait ends, while the remainder counts the waits for a
    // later resume. A delay of 2.5 is checked about once a second and ends after the third wait.
    while (target > OstGm::ServerTimeNow()) {
        co_yield engine::WaitForSecondsRealtime{1.0f};
        _remainingToForDespawn -= 1.0f;
    }
    // Both resets must precede the spawn. A failed spawn calls StartCountdown, which would return
    // at once if this routine still counted as running, and a leftover remainder would replace the
    // new delay.
    _spawnRoutine.reset();
    _remainingToForDespawn = kNoCountdown;
    SpawnBaloon();
}

void BalloonSpawnController::SpawnBaloon() {
    const bool computed = std::isfinite(_moveSpeed) && _moveSpeed > 0.0f && _baloonPath && _baloonButton;
    engine::GameObject* object = computed ? gameObject().GetScene().Instantiate(_baloonTemplate) : nullptr;
    MultiplierBalloonBehaviour* balloon =
        object ? object->GetComponent<MultiplierBalloonBehaviour>() : nullptr;
    if (!balloon) {
        // An instantiated object without the behaviour would never fly or remove itself.
        if (object) engine::Destroy(object);
        Log.Error("The balloon's flight cannot be computed; the next balloon is scheduled");
        StartCountdown(GameConfig::Instance().BaloonSpawnInterval());
        return;
    }
    // Position and camera are set before Initialize, which places the button over the balloon at
    // once and starts the flight from here.
    object->transform().SetPosition(_spawnPoint);
    _activeBaloon = balloon;
    balloon->SetCamera(Camera());
    balloon->Initialize(_moveSpeed, *_baloonPath, _destinationPoint, *_baloonButton);
}

void BalloonSpawnController::OnBaloonBurst(bool claimed) {
    float delay = GameConfig::Instance().BaloonSpawnInterval();
    if (claimed) {
        delay = GameConfig::Instance().BalloonClaimSpawnDelay;
        // Saved only for a claim, so that its delay survives a restart. A balloon that flew off
        // unclaimed just waits the normal interval.
        PlayerData::SetBalloonBonusEndTime(
            DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddSeconds(delay)));
    }
    StartCountdown(delay);
}

void BalloonSpawnController::OnGameOver() {
    // Dispose raises no Burst, so removing the balloon here does not start another countdown.
    if (MultiplierBalloonBehaviour* balloon = _activeBaloon.Get()) balloon->Dispose();
    _gameOver = {};
    _firstSort = {};
    StopCountdown();
}
