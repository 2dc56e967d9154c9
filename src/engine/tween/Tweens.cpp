/*
 * Makes tweens and sequences on the current engine's manager: each is handed over to the manager
 * to be advanced, and the caller gets a handle to it.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

TweenManager* Running() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Tweens() : nullptr;
}

TweenManager* Manager() {
    TweenManager* manager = Running();
    if (!manager) Log::Error("Tweens need a running engine");
    return manager;
}

}  // namespace

TweenHandle Tweens::Add(std::shared_ptr<Tween> tween) {
    TweenManager* manager = Manager();
    if (!manager) return {};
    // The handle is made first, as the move below empties the pointer.
    TweenHandle handle(tween);
    manager->Add(std::move(tween));
    return handle;
}

SequenceHandle Tweens::Sequence(ObjectRef<Object> target) {
    TweenManager* manager = Manager();
    if (!manager) return {};
    auto sequence = std::make_shared<TweenSequence>(std::move(target));
    SequenceHandle handle(sequence);
    manager->Add(std::move(sequence));
    return handle;
}

// Uses Running, not Manager: without an engine there is nothing to kill, so no error is logged.
void Tweens::KillTweensOf(const ObjectRef<Object>& target, bool complete) {
    if (TweenManager* manager = Running()) manager->KillTweensOf(target, complete);
}

bool Tweens::IsTweening(const ObjectRef<Object>& target) {
    const TweenManager* manager = Running();
    return manager && manager->IsTweening(target);
}

}  // namespace engine
