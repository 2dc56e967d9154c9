/*
 * Uses _playing as its state: empty means idle, otherwise it names the running trigger. SetTrigger
 * starts the punch, Update advances it, and Finish or OnDisable restores the scale.
 */
#include "engine/world/Animator.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    if (name != "Completed") {
        Log::Warning("Animator has no animation for the trigger \"" + std::string(name) + "\"");
        return;
    }
    // A trigger during a punch keeps the stored scale, as the current one is already enlarged.
    if (_playing.empty()) _restScale = transform().LocalScale();
    _playing = name;
    _elapsed = 0.0f;
}

void Animator::Update() {
    if (_playing.empty()) return;
    _elapsed += Time::DeltaTime();
    if (_elapsed >= kPunchSeconds) {
        Finish();
        return;
    }
    // Half a sine wave: at 0.2 s the factor peaks at 1.25.
    const float punch = 1.0f + kPunchScale * std::sin(glm::pi<float>() * _elapsed / kPunchSeconds);
    transform().SetLocalScale(_restScale * punch);
}

void Animator::OnDisable() {
    if (!_playing.empty()) transform().SetLocalScale(_restScale);
    _playing.clear();
}

void Animator::Finish() {
    transform().SetLocalScale(_restScale);
    // Cleared before the event, so a handler can set a new trigger.
    const std::string finished = std::exchange(_playing, std::string());
    AnimationCompleted.Raise(finished);
}

}  // namespace engine
