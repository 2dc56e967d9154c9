#pragma once

#include <functional>

#include "engine/Clock.h"
#include "engine/Engine.h"

namespace engine {

// Runs the engine without a window on a clock that only frames move. Each frame advances the
// clock by a whole number of fixed steps, so fixed steps and time waits end in a fixed order.
class HeadlessApp {
public:
    // frameSeconds is rounded to a whole number (at least one) of fixed steps.
    explicit HeadlessApp(double frameSeconds = Time::kFixedStepSeconds);

    Engine& GetEngine() { return _engine; }
    Scene& GetScene() { return _engine.GetScene(); }
    ManualClock& GetClock() { return _clock; }
    double FrameSeconds() const { return _frameSeconds; }

    void Step(int frames = 1);
    // Steps whole frames until at least the given time has passed.
    void RunFor(double seconds);
    // Steps until the predicate holds (tested after each frame); false if limitSeconds passed first.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds);

private:
    ManualClock _clock;
    double _frameSeconds;
    Engine _engine;
};

}  // namespace engine
