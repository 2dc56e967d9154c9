/*
 * Reads time from the operating system for SystemClock and moves the stored times of ManualClock
 * on request.
 */
#include "engine/Clock.h"

#include <ctime>

namespace engine {

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // The epoch is arbitrary, so only the difference between two readings means anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

WallTime SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included: two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

ManualClock::ManualClock() {
    // A fixed, ordinary date keeps headless runs reproducible: 2025-01-01 12:00:00 UTC.
    _utc = WallTime(std::chrono::seconds(1735732800));
}

void ManualClock::Advance(double seconds) {
    _monotonic += seconds;
    // Rounded to the wall clock's own tick, since fractional seconds do not convert to it
    // implicitly.
    _utc += std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace engine
