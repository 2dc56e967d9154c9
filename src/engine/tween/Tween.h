#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace engine {

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };
// The clock that advances a tween: the game's scaled time, real time, or the fixed (physics) step.
enum class TweenUpdate { Scaled, Realtime, Fixed };
enum class TweenEvent { Start, Update, StepComplete, Complete, Kill };

using TweenCallback = std::function<void()>;

// One animation on a timeline: a delay, then loops of one duration each. Subclasses say what a point
// of a loop looks like. A tween belongs to the TweenManager or, once nested, to its sequence; code
// reaches it through a TweenHandle.
//
// Callbacks: Start once when the delay is over, Update after every advance, StepComplete at the end of
// each loop, Complete at the end of the last, Kill when it ends for any reason (after Complete). A
// tween whose target died ends silently: it never touches the target again and calls no callback,
// Kill included.
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    // Time sums of float frame steps land this close to a whole duration.
    static constexpr double kTimeEpsilon = 1e-6;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetDelay(float seconds);
    // A count of -1 loops without end.
    void SetLoops(int loops, LoopType type);
    void SetUpdate(TweenUpdate update) { _update = update; }
    void SetRelative(bool relative) { _relative = relative; }
    void SetSpeedBased(bool speedBased) { _speedBased = speedBased; }
    void SetPaused(bool paused) { _paused = paused; }
    void SetCallback(TweenEvent event, TweenCallback callback);

    // Not killed, not ended, and its target (if it has one) alive.
    bool IsActive() const;
    bool IsPaused() const { return _paused; }
    bool IsNested() const { return _nested; }
    bool HasStarted() const { return _started; }
    bool IsCompleted() const { return _completed; }
    Object* Target() const { return _target.Get(); }
    TweenUpdate GetUpdate() const { return _update; }
    // Seconds since it was first advanced, delay included.
    double Time() const { return _time; }
    // The delay and every loop; an endless tween counts one loop.
    double FullDuration() const;

    // Moves on by seconds of its clock (nothing while paused).
    void Advance(double seconds);
    // Jumps to the end (of the current loop for an endless tween) with every callback on the way.
    void Complete();
    void Kill(bool complete);
    // Ends without callbacks: its target died, or an exception left it broken.
    void Discard();

    // Places the tween at a time of its own timeline; callbacks only when asked (moving forward).
    void MoveTo(double time, bool callbacks);
    // Hands the tween to a sequence, which drives it from now on.
    void Nest();

protected:
    Tween(ObjectRef<Object> target, float duration);

    // Reads the start values when the delay is over.
    virtual void Begin() {}
    virtual void Apply(int loop, double position, bool callbacks) = 0;
    virtual void OnDiscarded() {}

    // The eased progress of a point of a loop, running backwards in the odd loops of a yo-yo.
    float EasedProgress(int loop, double position) const;
    double Duration() const { return _duration; }
    void SetDuration(double seconds) { _duration = seconds > 0.0 ? seconds : 0.0; }
    LoopType Loop() const { return _loopType; }
    bool IsRelative() const { return _relative; }
    bool IsSpeedBased() const { return _speedBased; }

private:
    struct Point {
        int loop;
        double position;
        bool ended;
    };

    bool Alive();
    bool Start(bool callbacks);
    bool Fire(TweenEvent event);
    Point Locate(double time) const;
    void KeepLoopsFinite();

    ObjectRef<Object> _target;
    bool _hasTarget;
    double _duration;
    double _delay = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    TweenUpdate _update = TweenUpdate::Scaled;
    Ease _ease = kDefaultEase;
    std::optional<AnimationCurve> _curve;
    bool _relative = false;
    bool _speedBased = false;
    std::array<TweenCallback, 5> _callbacks;

    double _time = 0.0;
    int _loop = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _paused = false;
    bool _nested = false;
};

}  // namespace engine
