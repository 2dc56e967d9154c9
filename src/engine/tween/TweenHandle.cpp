/*
 * Passes settings and commands on to the tween behind a weak pointer. Each call goes through Lock,
 * which gives the tween only while it is active, so on an empty or ended handle the setters change
 * nothing and still return the handle for chaining. The callback setters all meet in Set.
 */
#include "engine/tween/TweenHandle.h"

namespace engine {

// The shared pointer held by the caller keeps the tween alive for the whole call, even if a
// callback makes the manager drop its entry meanwhile. An expired pointer and a tween that was
// killed or lost its target both come back as null.
std::shared_ptr<Tween> TweenHandle::Lock() const {
    std::shared_ptr<Tween> tween = _tween.lock();
    return tween && tween->IsActive() ? tween : nullptr;
}

bool TweenHandle::IsActive() const {
    return Lock() != nullptr;
}

// A tween still waiting out its delay counts as playing.
bool TweenHandle::IsPlaying() const {
    const auto tween = Lock();
    return tween && !tween->IsPaused();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (const auto tween = Lock()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
    if (const auto tween = Lock()) tween->SetEase(std::move(curve));
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (const auto tween = Lock()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (const auto tween = Lock()) tween->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(TweenUpdate update) {
    if (const auto tween = Lock()) tween->SetUpdate(update);
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (const auto tween = Lock()) tween->SetRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (const auto tween = Lock()) tween->SetSpeedBased(speedBased);
    return *this;
}

// A second callback for the same event replaces the first.
TweenHandle& TweenHandle::Set(TweenEvent event, TweenCallback callback) {
    if (const auto tween = Lock()) tween->SetCallback(event, std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnStart(TweenCallback callback) {
    return Set(TweenEvent::Start, std::move(callback));
}
TweenHandle& TweenHandle::OnUpdate(TweenCallback callback) {
    return Set(TweenEvent::Update, std::move(callback));
}
TweenHandle& TweenHandle::OnStepComplete(TweenCallback callback) {
    return Set(TweenEvent::StepComplete, std::move(callback));
}
TweenHandle& TweenHandle::OnComplete(TweenCallback callback) {
    return Set(TweenEvent::Complete, std::move(callback));
}
TweenHandle& TweenHandle::OnKill(TweenCallback callback) {
    return Set(TweenEvent::Kill, std::move(callback));
}

void TweenHandle::Pause() {
    if (const auto tween = Lock()) tween->SetPaused(true);
}

void TweenHandle::Play() {
    if (const auto tween = Lock()) tween->SetPaused(false);
}

// Works on a paused tween too, since the pause holds back only Advance.
void TweenHandle::Complete() {
    if (const auto tween = Lock()) tween->Complete();
}

void TweenHandle::Kill(bool complete) {
    if (const auto tween = Lock()) tween->Kill(complete);
}

}  // namespace engine
