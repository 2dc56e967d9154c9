#pragma once

#include "core/Singleton.h"

// The durations every leaderboard game needs, with built-in values; a game's configuration
// replaces them with its own settings.
template <typename T>
class LeaderboardConfigBase : public Singleton<T> {
public:
    virtual ~LeaderboardConfigBase() = default;

    // Seconds before a refresh after an expired info or a failed refresh.
    virtual float ExpiredLeaderboardRefreshInterval() const { return 10.0f; }
    // Seconds a fresh ranking lives before it counts as expired.
    virtual float LeaderboardDataExpireDuration() const { return 60.0f; }
    // Seconds the leaderboard popup waits for its data.
    virtual float LeaderboardDataReceiveTimeout() const { return 5.0f; }
};
