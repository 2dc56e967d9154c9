/*
 * Sums the finished spans in one total and adds the open span only on reading, so a reading
 * changes no state.
 */
#include "services/Stopwatch.h"

#include <cmath>

#include "engine/Time.h"

void Stopwatch::Start() {
    // A second Start must not move the start time, or the time already running would be lost.
    if (_running) return;
    _startedAt = engine::Time::RealtimeSinceStartup();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    _accumulated += engine::Time::RealtimeSinceStartup() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _running = false;
    _accumulated = 0.0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return _running ? _accumulated + engine::Time::RealtimeSinceStartup() - _startedAt : _accumulated;
}

// 2.5 gives 2 and 3.5 gives 4.
int Stopwatch::RoundedSeconds() const {
    // The default rounding mode sends halves to the even integer.
    return static_cast<int>(std::nearbyint(ElapsedSeconds()));
}
