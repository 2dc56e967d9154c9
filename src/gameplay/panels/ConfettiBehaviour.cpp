/*
 * Plays the batches as a routine: LaunchBegin starts it, each batch waits its delay and restarts
 * its effects, and LaunchEnd follows a final wait. Both subscriptions last from OnEnable to
 * OnDisable, and a destroyed level stops and clears the effects.
 */
#include "gameplay/panels/ConfettiBehaviour.h"

#include "gameplay/LevelBehaviour.h"

namespace {

// Shorter waits play in the same step.
constexpr float kMinWait = 0.01f;

}  // namespace

void ConfettiBehaviour::SetSceneValues(std::vector<ConfettiBatch> batches, float delayAfterSequence) {
    _batches = std::move(batches);
    _delayAfterSequence = delayAfterSequence;
}

void ConfettiBehaviour::OnEnable() {
    _levelDestroyed = engine::Subscription(LevelBehaviour::Destroyed, [this] { StopConfettis(); });
    _launchBegin = engine::Subscription(LaunchBegin, [this] { OnLaunchBegin(); });
}

void ConfettiBehaviour::OnDisable() {
    _levelDestroyed.Reset();
    _launchBegin.Reset();
}

void ConfettiBehaviour::StopConfettis() {
    for (const ConfettiBatch& batch : _batches) {
        for (const auto& confetti : batch.Confettis) {
            // An effect may be gone by now, so each reference is checked before use.
            if (engine::ParticleSystem* effect = confetti.Get()) {
                effect->Stop();
                effect->Clear();
            }
        }
    }
}

void ConfettiBehaviour::OnLaunchBegin() {
    // A second launch replaces the running sequence, so two never play the batches side by side.
    if (_routine) StopRoutine(*_routine);
    _routine = StartRoutine(Sequence());
}

engine::Routine ConfettiBehaviour::Sequence() {
    for (size_t i = 0; i < _batches.size(); ++i) {
        if (_batches[i].Delay > kMinWait) co_yield engine::WaitForSeconds{_batches[i].Delay};
        for (const auto& confetti : _batches[i].Confettis) {
            if (engine::ParticleSystem* effect = confetti.Get()) {
                effect->Stop();
                effect->Clear();
                effect->Play();
            }
        }
    }
    if (_delayAfterSequence > kMinWait) co_yield engine::WaitForSeconds{_delayAfterSequence};
    // Cleared before the event, so a listener that launches again does not stop the routine that
    // is raising it.
    _routine.reset();
    LaunchEnd.Raise();
}
