/*
 * Drives one tween along its own timeline. Advance adds seconds and MoveTo does the work: it waits
 * out the delay, starts the tween, lets Locate turn the time into a loop and a position, and
 * passes both to the subclass's Apply. Applied values and callbacks may kill the tween or its
 * target, so MoveTo checks Alive or the result of Fire before it goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {

// A reference to an already destroyed object still counts as a target, so such a tween is inactive
// from the start instead of running as one without a target.
Tween::Tween(ObjectRef<Object> target, float duration)
    : _target(std::move(target)), _hasTarget(_target || _target.IsDestroyed()) {
    SetDuration(duration);
}

void Tween::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
}

void Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
}

void Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
}

void Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
    if (_nested) KeepLoopsFinite();
}

void Tween::KeepLoopsFinite() {
    if (_loops >= 0) return;
    Log::Warning("An endless tween inside a sequence plays once");
    _loops = 1;
}

void Tween::SetCallback(TweenEvent event, TweenCallback callback) {
    _callbacks[static_cast<size_t>(event)] = std::move(callback);
}

bool Tween::IsActive() const {
    return !_killed && !(_hasTarget && !_target);
}

double Tween::FullDuration() const {
    return _delay + _duration * std::max(_loops, 1);
}

void Tween::Nest() {
    _nested = true;
    KeepLoopsFinite();
    if (_speedBased) {
        Log::Warning("A tween inside a sequence cannot be speed based; its speed is taken as seconds");
        _speedBased = false;
    }
}

bool Tween::Alive() {
    if (_killed) return false;
    if (_hasTarget && !_target) {
        Discard();
        return false;
    }
    return true;
}

bool Tween::Fire(TweenEvent event) {
    const TweenCallback& set = _callbacks[static_cast<size_t>(event)];
    if (!set) return Alive();
    // A copy, so that the callback may replace or drop itself while it runs.
    const TweenCallback callback = set;
    callback();
    return Alive();
}

bool Tween::Start(bool callbacks) {
    Begin();
    _started = true;
    return !callbacks || Fire(TweenEvent::Start);
}

float Tween::EasedProgress(int loop, double position) const {
    double progress = _duration > 0.0 ? position / _duration : 1.0;
    // In a yo-yo of 2 s loops, position 0.5 of loop 1 gives 0.25, turned round to 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    const auto p = static_cast<float>(progress);
    if (_curve) return _curve->Evaluate(_curve->StartTime() + p * (_curve->EndTime() - _curve->StartTime()));
    return Easing::Evaluate(_ease, p);
}

Tween::Point Tween::Locate(double time) const {
    // No duration: straight to the end, whatever the loops.
    if (_duration <= 0.0) return {0, 0.0, true};
    const double total = _loops < 0 ? std::numeric_limits<double>::infinity() : _loops * _duration;
    if (time >= total - kTimeEpsilon) return {_loops - 1, _duration, true};
    // The epsilon opens the next loop for a time just short of it: 1.9999995 with a duration of 2
    // is loop 1, and the clamp lifts the position from -0.0000005 to 0.
    const int loop = static_cast<int>(std::floor((time + kTimeEpsilon) / _duration));
    return {loop, std::clamp(time - loop * _duration, 0.0, _duration), false};
}

void Tween::Advance(double seconds) {
    if (!_paused) MoveTo(_time + seconds, true);
}

void Tween::MoveTo(double time, bool callbacks) {
    if (!Alive()) return;
    const bool forward = time >= _time;
    _time = time;
    if (!_started) {
        if (time + kTimeEpsilon < _delay) return;
        if (!Start(callbacks)) return;
    }
    const Point at = Locate(std::max(0.0, time - _delay));
    if (forward && callbacks) {
        // Loops passed over in one step are first put at their end: going from loop 0 to 2
        // finishes loops 0 and 1, each with its StepComplete.
        while (_loop < at.loop) {
            Apply(_loop, _duration, callbacks);
            if (!Alive() || !Fire(TweenEvent::StepComplete)) return;
            ++_loop;
        }
    }
    _loop = at.loop;
    Apply(at.loop, at.position, callbacks);
    if (!Alive() || (callbacks && !Fire(TweenEvent::Update))) return;
    if (!at.ended) {
        _completed = false;
        return;
    }
    if (_completed) return;
    _completed = true;
    if (callbacks && (!Fire(TweenEvent::StepComplete) || !Fire(TweenEvent::Complete))) return;
    // A nested tween stays alive at its end so that its sequence can rewind and replay it.
    if (!_nested) Kill(false);
}

void Tween::Complete() {
    if (!Alive()) return;
    // Begin may change the duration of a speed-based tween, so it has to run before FullDuration
    // is read.
    if (!_started && !Start(true)) return;
    // Caught in loop 2, an endless tween becomes one of 3 loops and ends with the current one.
    if (_loops < 0) _loops = _loop + 1;
    MoveTo(std::max(_time, FullDuration()), true);
}

void Tween::Kill(bool complete) {
    if (!Alive()) return;
    if (complete) {
        Complete();
        if (!Alive()) return;
    }
    // Set before the hook and the callback run, so that a Kill or Complete called from them
    // returns at once.
    _killed = true;
    OnDiscarded();
    if (TweenCallback onKill = std::move(_callbacks[static_cast<size_t>(TweenEvent::Kill)])) onKill();
    _callbacks = {};
}

void Tween::Discard() {
    if (_killed) return;
    _killed = true;
    OnDiscarded();
    _callbacks = {};
}

}  // namespace engine
