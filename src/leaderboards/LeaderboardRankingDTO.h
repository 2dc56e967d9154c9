#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "leaderboards/LeaderboardProfileDTO.h"

// The ranking of one leaderboard as the server sends it, rows in the server's order.
class LeaderboardRankingDTO {
public:
    std::int32_t LeaderBoardId() const { return _leaderboardId; }
    const std::vector<LeaderboardProfileDTO>& Players() const { return _players; }

    friend void from_json(const nlohmann::json& json, LeaderboardRankingDTO& value);

private:
    std::int32_t _leaderboardId = 0;
    std::vector<LeaderboardProfileDTO> _players;
};
