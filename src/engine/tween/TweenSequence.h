#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of nested tweens and callbacks at set times. It runs linearly unless given an ease;
// its own loops replay the whole timeline (an incremental loop replays it like a restart). Once it
// has started, or sits in another sequence, it can no longer change. Killing it ends its nested
// tweens too, without their callbacks.
class TweenSequence final : public Tween {
public:
    explicit TweenSequence(ObjectRef<Object> target);

    // Why the tween cannot go in here now; empty when it can.
    std::string_view RefusalFor(const Tween* tween) const;
    bool CanChange() const { return IsActive() && !HasStarted() && !IsNested(); }

    double Length() const { return Duration(); }
    // Where the tween added last begins (what a join lines up with).
    double LastStart() const { return _lastStart; }
    void Insert(double time, std::shared_ptr<Tween> tween);
    void InsertCallback(double time, TweenCallback callback);
    void AppendInterval(double seconds);

private:
    struct Entry {
        double start;
        std::shared_ptr<Tween> tween;
        TweenCallback callback;
    };

    void Apply(int loop, double position, bool callbacks) override;
    void OnDiscarded() override;
    void MoveForward(double from, double to, bool callbacks);
    void MoveBackward(double to);

    std::vector<Entry> _entries;
    double _lastStart = 0.0;
    int _appliedLoop = -1;
    // The timeline point applied last; below 0 before the start of a pass.
    double _local = -1.0;
};

}  // namespace engine
