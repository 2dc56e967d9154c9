#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

// Owns and advances the tweens of one engine: the fixed-step ones after each fixed step, the
// scaled and real-time ones after Update, each pass in creation order. A tween's first advance comes
// in the frame (or fixed step) after the one that made it, so it runs its whole duration from the
// time of the frame it was made in. Tweens made, killed or completed from callbacks take effect
// safely: a pass runs over the tweens that existed when it began, and ended ones are swept after.
// An exception from a callback is logged and ends that tween only. Going away with its engine, it
// drops its tweens without callbacks.
class TweenManager {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(std::shared_ptr<Tween> tween);
    // Tweens and sequences whose own target is the object; tweens nested in a sequence are left to it.
    void KillTweensOf(const ObjectRef<Object>& target, bool complete = false);
    bool IsTweening(const ObjectRef<Object>& target) const;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        int bornFrame;
        long long bornFixedStep;
    };

    void Advance(bool fixedStep);
    void AdvancePass(bool fixedStep);
    // Drops ended tweens; waits while a pass runs.
    void Sweep();

    std::vector<Entry> _entries;
    bool _advancing = false;
    Subscription _fixedStepped;
    Subscription _updated;
};

}  // namespace engine
