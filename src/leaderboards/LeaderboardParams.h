#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "leaderboards/LeaderboardEntryModel.h"
#include "leaderboards/LeaderboardState.h"
#include "leaderboards/RankingState.h"

// The view data of one leaderboard. An expired leaderboard or one without a ranking fills only
// Mode, RankingState and State.
struct LeaderboardParams {
    std::uint32_t LeagueLevel = 0;
    ::RankingState RankingState = ::RankingState::NotInitialized;
    LeaderboardState State = LeaderboardState::Live;
    int Mode = 0;
    DateTime ExpireDateTime;
    // One row per ranking row, in ranking order.
    std::vector<std::shared_ptr<LeaderboardEntryModel>> LeaderboardEntryData;
    // -1 when the player's row is absent.
    int PlayerIndex = 0;
    int PlayerPreviousRank = 0;
    int PromotionRank = 0;
    int RelegationRank = 0;
};

// One slot per asked id; a slot stays empty for an id without a held leaderboard.
using LeaderboardParamsList = std::vector<std::optional<LeaderboardParams>>;
