#pragma once

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The one source of time: a monotonic clock for frames and the wall clocks (UTC and local).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double MonotonicSeconds() const = 0;
    virtual WallTime UtcNow() const = 0;
    // Local time minus UTC.
    virtual std::chrono::seconds LocalOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    WallTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;
};

// A clock that moves only when told, for headless runs and tests.
class ManualClock final : public Clock {
public:
    ManualClock();

    double MonotonicSeconds() const override { return _monotonic; }
    WallTime UtcNow() const override { return _utc; }
    std::chrono::seconds LocalOffset() const override { return _localOffset; }

    // Moves the monotonic and the wall clocks together.
    void Advance(double seconds);
    // Moves the wall clock alone, forward or back, as a time sync or a user change would.
    void JumpWallClock(std::chrono::seconds delta) { _utc += delta; }
    void SetUtcNow(WallTime utc) { _utc = utc; }
    void SetLocalOffset(std::chrono::seconds offset) { _localOffset = offset; }

private:
    double _monotonic = 0.0;
    WallTime _utc;
    std::chrono::seconds _localOffset{0};
};

}  // namespace engine
