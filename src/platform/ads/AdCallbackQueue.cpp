/*
 * Holds callbacks with their due times and runs them from the engine's Updated event, which the
 * first After call with a current engine subscribes to.
 */
#include "platform/ads/AdCallbackQueue.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace platform {

void AdCallbackQueue::After(double seconds, std::function<void()> action) {
    _pending.push_back({engine::Time::RealtimeSinceStartup() + seconds, std::move(action)});
    if (!_tick.IsActive()) {
        if (engine::Engine* engine = engine::Engine::Current()) {
            _tick = engine::Subscription(engine->Updated, [this] { RunDue(); });
        }
    }
}

void AdCallbackQueue::RunDue() {
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<std::function<void()>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->due <= now) {
            due.push_back(std::move(it->action));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Runs after the scan, so an action may call After without upsetting the iteration over
    // _pending.
    for (auto& action : due) action();
}

}  // namespace platform
