#pragma once

#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "leaderboards/TotalReward.h"

// The server's info of one leaderboard, as the game keeps it.
struct LeaderboardInfo {
    int Id = 0;
    // UTC.
    DateTime ExpiresOn;
    std::uint32_t Level = 0;
    std::uint32_t GameId = 0;
    // A LeaderboardMode value.
    int Mode = 0;
    std::string Region;
    ::TotalReward TotalReward;
    int RewardedPlayerCount = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};
