#include "engine/HeadlessApp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double WholeFixedSteps(double seconds) {
    const double step = Time::kFixedStepSeconds;
    return std::max(1.0, std::round(seconds / step)) * step;
}

}  // namespace

HeadlessApp::HeadlessApp(double frameSeconds)
    : _frameSeconds(WholeFixedSteps(frameSeconds)), _engine(_clock) {}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(_frameSeconds);
        _engine.Frame();
    }
}

void HeadlessApp::RunFor(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-6));
    Step(std::max(frames, 0));
}

bool HeadlessApp::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const int limitFrames = static_cast<int>(std::ceil(limitSeconds / _frameSeconds - 1e-6));
    for (int i = 0; i < limitFrames; ++i) {
        Step();
        if (predicate()) return true;
    }
    return predicate();
}

}  // namespace engine
