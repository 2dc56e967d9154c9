#pragma once

#include <memory>
#include <vector>

#include "leaderboards/LeaderboardProfile.h"

// The ranking of one leaderboard as the game keeps it. The game's rows are LeaderboardProfileOmbra.
struct LeaderboardRankingData {
    int Id = 0;
    // In ranking order.
    std::vector<std::shared_ptr<LeaderboardProfile>> Players;
    // The player's rank before the last score increase; 0 unless set.
    int PreviousRank = 0;
};
