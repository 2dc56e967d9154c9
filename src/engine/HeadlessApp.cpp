/*
 * Moves a manual clock by a fixed amount before each engine frame, for a frame count, a duration
 * or until a condition holds.
 */
#include "engine/HeadlessApp.h"

namespace engine {

HeadlessApp::HeadlessApp(double frameSeconds)
    : _frameSeconds(Time::WholeFixedSteps(frameSeconds)), _engine(_clock) {}

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock.Advance(_frameSeconds);
        _engine.Frame();
    }
}

void HeadlessApp::RunFor(double seconds) {
    Step(Time::FramesFor(seconds, _frameSeconds));
}

bool HeadlessApp::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const int limitFrames = Time::FramesFor(limitSeconds, _frameSeconds);
    for (int i = 0; i < limitFrames; ++i) {
        Step();
        if (predicate()) return true;
    }
    // Gives the answer when the limit allows no frames. After a full run it tests the predicate a
    // second time on the last frame.
    return predicate();
}

}  // namespace engine
