#pragma once

#include "core/Singleton.h"
#include "services/RemoteVariable.h"

// The leaderboard settings.
class LeaderboardConfig : public Singleton<LeaderboardConfig> {
public:
    // Switches leaderboards and their league rewards on.
    RemoteBool LeaderboardEnabled{"leaderboardEnabled", true};
};
