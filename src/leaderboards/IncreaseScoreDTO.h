#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "leaderboards/LeaderboardRankingDTO.h"

// A ranking sent in answer to a score increase, with the player's rank before it.
class IncreaseScoreDTO : public LeaderboardRankingDTO {
public:
    std::int32_t PreviousRank() const { return _previousRank; }

    friend void from_json(const nlohmann::json& json, IncreaseScoreDTO& value);

private:
    std::int32_t _previousRank = 0;
};
