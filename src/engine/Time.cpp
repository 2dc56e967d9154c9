/*
 * Turns a monotonic clock into the frame, scaled and fixed-step times that the game reads.
 * BeginFrame measures the time since the last frame and adds it to the running totals, then
 * NextFixedStepDue compares the scaled total with the steps already taken. BeginFixedStep and
 * EndFixedStep bracket a step, and between them DeltaTime and GameTime answer with fixed-step
 * values. The static functions look up the running engine on each call and fall back to start
 * values without one.
 */
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {
namespace {

// Keeps sums of whole fixed steps from missing a step by a rounding error.
constexpr double kStepEpsilon = 1e-6;

TimeState* Running() {
    Engine* engine = Engine::Current();
    return engine ? &engine->GetTime() : nullptr;
}

}  // namespace

TimeState::TimeState(const Clock& clock)
    : _clock(clock), _startSeconds(clock.MonotonicSeconds()), _lastFrameSeconds(_startSeconds) {}

double TimeState::RealtimeSinceStartup() const {
    return _clock.MonotonicSeconds() - _startSeconds;
}

void TimeState::BeginFrame() {
    const double now = _clock.MonotonicSeconds();
    // A clock that steps back counts as no time passed, so the totals never decrease.
    const double elapsed = std::max(0.0, now - _lastFrameSeconds);
    _lastFrameSeconds = now;
    ++frameCount;
    // Sums stay in double precision so that long runs do not drift against the fixed steps.
    const double frameSeconds = std::min(elapsed, static_cast<double>(Time::kMaximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(frameSeconds);
    unscaledTime += frameSeconds;
    // The scale is applied here, so a SetTimeScale during a frame shows in deltaTime from the next
    // frame on.
    deltaTime = static_cast<float>(frameSeconds * timeScale);
    time += frameSeconds * timeScale;
}

bool TimeState::NextFixedStepDue() const {
    // After two steps the third is due once time reaches 0.06, or falls short of it by no more
    // than the epsilon.
    return static_cast<double>(_fixedSteps + 1) * Time::kFixedStepSeconds <= time + kStepEpsilon;
}

void TimeState::BeginFixedStep() {
    ++_fixedSteps;
    // Multiplied from the count, not summed, so rounding errors do not build up.
    fixedTime = static_cast<double>(_fixedSteps) * Time::kFixedStepSeconds;
    inFixedStep = true;
}

void TimeState::EndFixedStep() {
    inFixedStep = false;
}

float Time::DeltaTime() {
    const TimeState* s = Running();
    if (!s) return 0.0f;
    return s->inFixedStep ? kFixedDeltaTime : s->deltaTime;
}
float Time::UnscaledDeltaTime() {
    const TimeState* s = Running();
    return s ? s->unscaledDeltaTime : 0.0f;
}
double Time::GameTime() {
    const TimeState* s = Running();
    if (!s) return 0.0;
    return s->inFixedStep ? s->fixedTime : s->time;
}
double Time::UnscaledTime() {
    const TimeState* s = Running();
    return s ? s->unscaledTime : 0.0;
}
double Time::RealtimeSinceStartup() {
    const TimeState* s = Running();
    return s ? s->RealtimeSinceStartup() : 0.0;
}
float Time::TimeScale() {
    const TimeState* s = Running();
    return s ? s->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
    if (TimeState* s = Running()) s->timeScale = std::max(0.0f, scale);
}
int Time::FrameCount() {
    const TimeState* s = Running();
    return s ? s->frameCount : 0;
}
long long Time::FixedStepCount() {
    const TimeState* s = Running();
    return s ? s->FixedStepCount() : 0;
}
bool Time::InFixedStep() {
    const TimeState* s = Running();
    return s && s->inFixedStep;
}

WallTime Time::UtcNow() {
    static const SystemClock system;
    const TimeState* s = Running();
    return s ? s->GetClock().UtcNow() : system.UtcNow();
}

WallTime Time::LocalNow() {
    static const SystemClock system;
    const TimeState* s = Running();
    const Clock& clock = s ? s->GetClock() : static_cast<const Clock&>(system);
    return clock.UtcNow() + clock.LocalOffset();
}

double Time::WholeFixedSteps(double seconds) {
    // 0.033 s is 1.65 steps, so it becomes 2 steps or 0.04 s; 0.005 s rounds to none and is raised
    // to one step.
    return std::max(1.0, std::round(seconds / kFixedStepSeconds)) * kFixedStepSeconds;
}

int Time::FramesFor(double seconds, double frameSeconds) {
    // The small subtraction keeps a quotient just above a whole number from costing an extra
    // frame: 0.05 s in 0.02 s frames takes 3, and zero or negative seconds take 0.
    return std::max(static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)), 0);
}

}  // namespace engine
