/*
 * Plays nested tweens and callbacks from one list, driven by the base class through Apply. Apply
 * turns the eased progress into a timeline point and compares it with _local to choose MoveForward
 * or MoveBackward; going backward runs no callbacks. RefusalFor is the check to make before
 * Insert, which takes its tween as it is.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

namespace engine {

TweenSequence::TweenSequence(ObjectRef<Object> target) : Tween(std::move(target), 0.0f) {
    // The base default, OutQuad, would bend the timing of the whole timeline.
    SetEase(Ease::Linear);
}

std::string_view TweenSequence::RefusalFor(const Tween* tween) const {
    if (!CanChange()) return "A sequence can change only before it starts and while it is not nested";
    if (!tween || !tween->IsActive()) return "Only an active tween can join a sequence";
    if (tween == this) return "A sequence cannot contain itself";
    if (tween->IsNested()) return "A tween can be in one sequence only";
    if (tween->HasStarted()) return "A tween that has started cannot join a sequence";
    return {};
}

void TweenSequence::Insert(double time, std::shared_ptr<Tween> tween) {
    time = std::max(0.0, time);
    tween->Nest();
    // A tween with a 0.5 s delay and one 2 s loop, put in at 2, stretches a length of 3 to 4.5.
    SetDuration(std::max(Duration(), time + tween->FullDuration()));
    _lastStart = time;
    _entries.push_back({time, std::move(tween), nullptr});
}

void TweenSequence::InsertCallback(double time, TweenCallback callback) {
    time = std::max(0.0, time);
    SetDuration(std::max(Duration(), time));
    _entries.push_back({time, nullptr, std::move(callback)});
}

void TweenSequence::AppendInterval(double seconds) {
    SetDuration(Duration() + std::max(0.0, seconds));
}

void TweenSequence::Apply(int loop, double position, bool callbacks) {
    const double length = Duration();
    // Clamped because an ease that overshoots would leave the timeline.
    const double local = std::clamp(static_cast<double>(EasedProgress(loop, position)) * length, 0.0, length);
    if (loop != _appliedLoop) {
        if (_appliedLoop >= 0 && Loop() != LoopType::Yoyo) {
            // The new loop begins with its tweens rewound, and -1 lets callbacks at time 0 run
            // again.
            MoveBackward(0.0);
            _local = -1.0;
        }
        _appliedLoop = loop;
    }
    if (local >= _local) {
        MoveForward(_local, local, callbacks);
    } else {
        MoveBackward(local);
    }
    // A pass that came back to the start plays its start callbacks again going forward.
    _local = local <= 0.0 && local < _local ? -1.0 : local;
}

void TweenSequence::MoveForward(double from, double to, bool callbacks) {
    for (Entry& entry : _entries) {
        if (!IsActive()) return;
        if (to + kTimeEpsilon < entry.start) continue;
        if (!entry.tween) {
            // Runs as the step crosses its time: a callback at 2 runs on the step from 1.5 to 2.1,
            // not on the next one from 2.1.
            if (callbacks && from + kTimeEpsilon < entry.start) {
                TweenCallback callback = entry.callback;
                callback();
            }
            continue;
        }
        Tween& tween = *entry.tween;
        const double time = std::clamp(to - entry.start, 0.0, tween.FullDuration());
        if (!tween.IsActive() || (tween.IsCompleted() && time >= tween.Time())) continue;
        tween.MoveTo(time, callbacks);
    }
}

void TweenSequence::MoveBackward(double to) {
    // In reverse, so that where two tweens write the same property, the earlier entry's value is
    // written last and stands.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (!IsActive()) return;
        if (!entry->tween || !entry->tween->IsActive() || !entry->tween->HasStarted()) continue;
        const double time = std::clamp(to - entry->start, 0.0, entry->tween->FullDuration());
        if (time < entry->tween->Time()) entry->tween->MoveTo(time, false);
    }
}

// Also runs at the normal end of a sequence that is not nested, where MoveTo calls Kill.
void TweenSequence::OnDiscarded() {
    for (Entry& entry : _entries)
        if (entry.tween) entry.tween->Discard();
}

}  // namespace engine
