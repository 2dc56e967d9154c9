/*
 * Runs tweens from two engine events: FixedStepped advances those on the fixed clock, Updated the
 * scaled and real-time ones. Callbacks may add or kill tweens in the middle of a pass, so
 * AdvancePass goes by index over a count taken at its start, and Sweep removes ended entries only
 * while _advancing is false.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

TweenManager::TweenManager(Engine& engine)
    : _fixedStepped(engine.FixedStepped, [this] { Advance(true); }),
      _updated(engine.Updated, [this] { Advance(false); }) {}

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Both counters are noted because the clock can still be changed through the handle after
    // this.
    _entries.push_back({std::move(tween), Time::FrameCount(), Time::FixedStepCount()});
}

void TweenManager::Advance(bool fixedStep) {
    {
        // The entries of the pass stay in place: sweeps wait for its end.
        struct Pass {
            bool& advancing;
            // Cleared in a destructor so that an exception leaving the pass cannot block later
            // sweeps.
            ~Pass() { advancing = false; }
        } pass{_advancing};
        _advancing = true;
        AdvancePass(fixedStep);
    }
    Sweep();
}

void TweenManager::AdvancePass(bool fixedStep) {
    const int frame = Time::FrameCount();
    const long long step = Time::FixedStepCount();
    // Entries added by callbacks come after these and wait for the next pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = _entries[i];
        Tween& tween = *entry.tween;
        if (!tween.IsActive() || tween.IsNested()) continue;
        const TweenUpdate update = tween.GetUpdate();
        if (fixedStep != (update == TweenUpdate::Fixed)) continue;
        // Made in frame 10, a scaled tween sits out that frame's pass and first moves in frame 11.
        if (fixedStep ? entry.bornFixedStep == step : entry.bornFrame == frame) continue;
        const double seconds = fixedStep                         ? Time::FixedDeltaTime()
                               : update == TweenUpdate::Realtime ? Time::UnscaledDeltaTime()
                                                                 : Time::DeltaTime();
        // Callbacks may add entries and move the vector: nothing of the entry is read after this.
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            Log::Exception(error.what());
            tween.Discard();
        }
    }
}

void TweenManager::Sweep() {
    if (_advancing) return;
    // A nested tween lives on in its sequence, which holds its own shared pointer.
    std::erase_if(_entries, [](const Entry& e) { return !e.tween->IsActive() || e.tween->IsNested(); });
}

void TweenManager::KillTweensOf(const ObjectRef<Object>& target, bool complete) {
    const Object* object = target.Get();
    if (!object) return;
    // Kill callbacks may add entries or sweep, so the loop runs over a copy, whose pointers also
    // keep the tweens alive.
    const std::vector<Entry> snapshot = _entries;
    for (const Entry& entry : snapshot)
        if (entry.tween->Target() == object && !entry.tween->IsNested()) entry.tween->Kill(complete);
    Sweep();
}

bool TweenManager::IsTweening(const ObjectRef<Object>& target) const {
    const Object* object = target.Get();
    return object && std::any_of(_entries.begin(), _entries.end(), [object](const Entry& e) {
               return e.tween->Target() == object && e.tween->IsActive() && !e.tween->IsNested();
           });
}

}  // namespace engine
