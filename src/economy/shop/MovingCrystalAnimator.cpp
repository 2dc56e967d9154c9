/*
 * Runs one coin fly at a time, each held in a shared Flight that its tween callbacks carry. Move
 * ends the earlier fly, resets the coins and launches them; Fly chains a random burst to the trip
 * to the target; Land hides a coin and tells the first and last by index. A callback whose Flight
 * is no longer _flight does nothing, so a replaced fly cannot touch the coins of the new one.
 */
#include "economy/shop/MovingCrystalAnimator.h"

#include "core/VibrationController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kBurstSeconds = 0.5f;
constexpr float kBurstStagger = 0.05f;
constexpr float kFlightDelay = 0.2f;
constexpr int kBurstRange = 150;

}  // namespace

void MovingCrystalAnimator::Move(Action onFirstCrystalCollected, Action onLastCrystalCollected) {
    if (_flight) {
        // Moved out first, so an earlier action that calls Move again does not find this same fly
        // and finish it twice.
        std::shared_ptr<Flight> earlier = std::move(_flight);
        RunFirst(*earlier, false);
        RunLast(*earlier, false);
    }
    for (const auto& crystal : _crystals) {
        if (!crystal) continue;
        // A tween left running would go on moving the coin after its reset.
        engine::Tweens::KillTweensOf(engine::ObjectRef<engine::Object>(crystal.Get()));
        crystal->transform().SetLocalPosition(glm::vec3(0.0f));
        crystal->transform().SetLocalScale(glm::vec3(1.0f));
        crystal->SetActive(false);
    }
    firstCrystalCollected.Clear();
    lastCrystalCollected.Clear();
    _flight = std::make_shared<Flight>(
        Flight{std::move(onFirstCrystalCollected), std::move(onLastCrystalCollected)});
    // With no coins nothing would ever land, so both actions run here.
    if (_crystals.empty()) {
        RunFirst(*_flight, true);
        RunLast(*_flight, true);
        _flight.reset();
        return;
    }
    for (int i = 0; i < static_cast<int>(_crystals.size()); ++i) Fly(i, _flight);
}

void MovingCrystalAnimator::Fly(int index, const std::shared_ptr<Flight>& flight) {
    engine::GameObject* crystal = _crystals[index].Get();
    if (!crystal) return;
    crystal->SetActive(true);
    engine::Random& random = engine::Random::Shared();
    const int dx = random.Range(-kBurstRange, kBurstRange);
    const int dy = random.Range(-kBurstRange, kBurstRange);
    engine::ObjectRef<MovingCrystalAnimator> self(this);
    engine::ObjectRef<engine::GameObject> crystalRef(crystal);
    // Relative to the zero local position set by Move, so the coins scatter around the animator.
    engine::TransformTweens::LocalMove(crystal->transform(), glm::vec3(dx, dy, 0.0f), kBurstSeconds)
        .SetRelative()
        .SetDelay(kBurstStagger * static_cast<float>(index + 1))
        .OnComplete([self, crystalRef, index, flight] {
            if (!self || !crystalRef || self->_flight != flight) return;
            self->duration = 1.0f;
            glm::vec3 target = self->_targetPositionOffset;
            if (self->_targetPosition) target += self->_targetPosition->transform().Position();
            engine::TransformTweens::Move(crystalRef->transform(), target, self->duration)
                .SetEase(engine::Ease::InSine)
                .SetDelay(kFlightDelay)
                .OnComplete([self, index, flight] {
                    if (self) self->Land(index, flight);
                });
        });
}

void MovingCrystalAnimator::Land(int index, const std::shared_ptr<Flight>& flight) {
    if (_flight != flight) return;
    if (engine::GameObject* crystal = _crystals[index].Get()) {
        crystal->SetActive(false);
        engine::Tweens::KillTweensOf(engine::ObjectRef<engine::Object>(crystal));
    }
    VibrationController::Vibrate(VibrationIntensity::Normal);
    if (index == 0) RunFirst(*flight, true);
    // With a single coin, index 0 is also the last, and both actions run in this one landing.
    if (index == static_cast<int>(_crystals.size()) - 1) {
        RunLast(*flight, true);
        _flight.reset();
    }
}

void MovingCrystalAnimator::RunFirst(Flight& flight, bool raiseEvents) {
    if (flight.firstDone) return;
    // Set before the action runs, so a call made from inside it cannot repeat it.
    flight.firstDone = true;
    if (flight.first) flight.first();
    if (raiseEvents) firstCrystalCollected.Raise();
}

void MovingCrystalAnimator::RunLast(Flight& flight, bool raiseEvents) {
    if (flight.lastDone) return;
    flight.lastDone = true;
    if (flight.last) flight.last();
    if (raiseEvents) lastCrystalCollected.Raise();
}

void MovingCrystalAnimator::SetTargetPosition(const engine::GameObject& target) {
    if (_targetPosition) _targetPosition->transform().SetPosition(target.transform().Position());
}
