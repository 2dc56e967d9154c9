/*
 * Holds the parsed rankings: from_json fills the private list as a friend, and Leaderboards lends
 * it out by const reference without a copy.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "leaderboards/LeaderboardRankingDTO.h"

// {"leaderboards": [ranking, ...]}
class LeaderboardRankingCollectionDTO {
public:
    const std::vector<LeaderboardRankingDTO>& Leaderboards() const { return _leaderboards; }

    friend void from_json(const nlohmann::json& json, LeaderboardRankingCollectionDTO& value);

private:
    std::vector<LeaderboardRankingDTO> _leaderboards;
};
