#pragma once

#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

// A weak handle to a tween: safe to keep and to use after the tween ended, when it does nothing and
// reads as inactive. Settings take effect before the tween starts (relative and speed-based ends
// are read at its start); a sequence ignores the relative and speed-based settings.
//
// Waiting for a tween in a routine (the wait named first: g++ 12 destroys a by-value capture twice
// in a braced co_yield operand):
//   WaitUntil ended{[h] { return !h.IsActive(); }};
//   co_yield std::move(ended);
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : _tween(std::move(tween)) {}

    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(AnimationCurve curve);
    TweenHandle& SetDelay(float seconds);
    // loops -1: without end.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUpdate(TweenUpdate update);
    // The end value is added to the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // The duration is a speed in units per second.
    TweenHandle& SetSpeedBased(bool speedBased = true);

    TweenHandle& OnStart(TweenCallback callback);
    TweenHandle& OnUpdate(TweenCallback callback);
    TweenHandle& OnStepComplete(TweenCallback callback);
    TweenHandle& OnComplete(TweenCallback callback);
    TweenHandle& OnKill(TweenCallback callback);

    void Pause();
    void Play();
    void Complete();
    void Kill(bool complete = false);

    // The tween while it is active, else null.
    std::shared_ptr<Tween> Lock() const;

private:
    TweenHandle& Set(TweenEvent event, TweenCallback callback);

    std::weak_ptr<Tween> _tween;
};

}  // namespace engine
