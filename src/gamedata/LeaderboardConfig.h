#pragma once

#include "gamedata/LeaderboardConfigBase.h"
#include "services/RemoteVariable.h"

// The remote leaderboard settings.
class LeaderboardConfig : public LeaderboardConfigBase<LeaderboardConfig> {
public:
    // Switches leaderboards and their league rewards on; handed out as the variable, so callers can
    // see whether it was updated and listen to its updates.
    RemoteBool LeaderboardEnabled{"leaderboardEnabled", true};
    // Seconds before the rank-progress popup may be offered again.
    RemoteFloat ProgressShowCooldown{"leaderboardProgressShowCooldown", 60.0f};
    RemoteBool LeaderboardProgressPopupEnabled{"leaderboardProgressPopupEnabled", true};

    float ExpiredLeaderboardRefreshInterval() const override { return _expiredLeaderboardRefreshInterval; }
    float LeaderboardDataExpireDuration() const override { return _leaderboardDataExpireDuration; }
    float LeaderboardDataReceiveTimeout() const override { return _leaderboardDataReceiveTimeout; }

private:
    RemoteFloat _expiredLeaderboardRefreshInterval{"expiredLeaderboardRefreshInterval", 60.0f};
    RemoteFloat _leaderboardDataExpireDuration{"leaderboardDataExpireDuration", 60.0f};
    RemoteFloat _leaderboardDataReceiveTimeout{"leaderboardDataReceiveTimeout", 5.0f};
};
