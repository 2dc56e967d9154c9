#pragma once

#include <cstdint>

namespace server {

// One run of every leaderboard: they start together and end together.
struct Season {
    std::int64_t Id = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t StartsMs = 0;
    std::int64_t EndsMs = 0;

    bool HasEnded(std::int64_t nowMs) const { return nowMs >= EndsMs; }
};

}  // namespace server
