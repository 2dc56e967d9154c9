#pragma once

#include "engine/Clock.h"

namespace engine {

// The frame's time as the game reads it. The values belong to the running Engine and are updated
// once per frame (and per fixed step); with no engine running they read as at start.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // The fixed step as frame arithmetic uses it, so that whole steps add up exactly.
    static constexpr double kFixedStepSeconds = 0.02;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
    // Frame arithmetic of stepped runs: seconds rounded to a whole number, at least one, of fixed
    // steps; the whole frames of that length that cover a time.
    static double WholeFixedSteps(double seconds);
    static int FramesFor(double seconds, double frameSeconds);

    // Scaled seconds of the current frame; inside a fixed step, the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    // Scaled seconds since start (inside a fixed step, the fixed step's time).
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    // 0 freezes scaled time, fixed steps and scaled waits.
    static void SetTimeScale(float scale);
    static int FrameCount();
    static long long FixedStepCount();
    static bool InFixedStep();

    static WallTime UtcNow();
    static WallTime LocalNow();
};

// The mutable state behind Time, owned by the Engine.
class TimeState {
public:
    explicit TimeState(const Clock& clock);

    void BeginFrame();
    // Whether another fixed step is due by the scaled time of this frame.
    bool NextFixedStepDue() const;
    void BeginFixedStep();
    void EndFixedStep();

    const Clock& GetClock() const { return _clock; }
    double RealtimeSinceStartup() const;
    long long FixedStepCount() const { return _fixedSteps; }

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;

private:
    const Clock& _clock;
    double _startSeconds;
    double _lastFrameSeconds;
    long long _fixedSteps = 0;
};

}  // namespace engine
