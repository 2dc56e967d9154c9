/*
 * Carries the parsed leaderboard infos, read-only to callers.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "leaderboards/LeaderboardInfoDTO.h"

// {"leaderboards": [info, ...]}
class LeaderboardCollectionDTO {
public:
    const std::vector<LeaderboardInfoDTO>& Leaderboards() const { return _leaderboards; }

    // Friendship lets the JSON library's conversion hook write the private list.
    friend void from_json(const nlohmann::json& json, LeaderboardCollectionDTO& value);

private:
    std::vector<LeaderboardInfoDTO> _leaderboards;
};
