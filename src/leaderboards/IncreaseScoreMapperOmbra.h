#pragma once

#include "core/ObjectMapper.h"
#include "leaderboards/IncreaseScoreDTO.h"
#include "leaderboards/LeaderboardRankingData.h"

// Keeps the server's previous rank. Rows with an empty profile text are left out; a profile text
// that does not read throws nlohmann::json::exception.
class IncreaseScoreMapperOmbra : public ObjectMapper<IncreaseScoreDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const IncreaseScoreDTO& source) override;
};
