#pragma once

// Measures elapsed real time (the engine clock's monotonic seconds) across start and stop.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _running; }
    double ElapsedSeconds() const;
    // Elapsed seconds rounded to the nearest whole second, halves to the even one.
    int RoundedSeconds() const;

private:
    bool _running = false;
    double _startedAt = 0.0;
    double _accumulated = 0.0;
};
