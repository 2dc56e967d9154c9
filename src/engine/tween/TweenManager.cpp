#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

struct Registration {
    Engine* engine;
    // Expires with the engine, so that a later engine at the same address gets a manager of its own.
    std::weak_ptr<void> engineAlive;
    std::unique_ptr<TweenManager> manager;
};

std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

long long FixedStepCount() {
    const TimeState* time = TimeState::Current();
    return time ? time->FixedStepCount() : 0;
}

}  // namespace

TweenManager::TweenManager(Engine& engine)
    : _fixedStepped(engine.FixedStepped, [this] { Advance(true); }),
      _updated(engine.Updated, [this] { Advance(false); }) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    auto& registry = Registry();
    std::erase_if(registry, [](const Registration& r) { return r.engineAlive.expired(); });
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (const Registration& r : registry)
        if (r.engine == engine) return r.manager.get();
    registry.push_back({engine, engine->Updated.Anchor(), std::make_unique<TweenManager>(*engine)});
    return registry.back().manager.get();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    _entries.push_back({std::move(tween), Time::FrameCount(), FixedStepCount()});
}

void TweenManager::Advance(bool fixedStep) {
    const int frame = Time::FrameCount();
    const long long step = FixedStepCount();
    const std::vector<Entry> pass = _entries;
    for (const Entry& entry : pass) {
        Tween& tween = *entry.tween;
        if (!tween.IsActive() || tween.IsNested()) continue;
        const TweenUpdate update = tween.GetUpdate();
        if (fixedStep != (update == TweenUpdate::Fixed)) continue;
        if (fixedStep ? entry.bornFixedStep == step : entry.bornFrame == frame) continue;
        const double seconds = fixedStep                         ? Time::FixedDeltaTime()
                               : update == TweenUpdate::Realtime ? Time::UnscaledDeltaTime()
                                                                 : Time::DeltaTime();
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            Log::Exception(error.what());
            tween.Discard();
        }
    }
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(_entries, [](const Entry& e) { return !e.tween->IsActive() || e.tween->IsNested(); });
}

void TweenManager::KillTweensOf(const ObjectRef<Object>& target, bool complete) {
    const Object* object = target.Get();
    if (!object) return;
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
