#pragma once

#include <memory>

#include "core/ObjectMapper.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/LeaderboardRankingDTO.h"
#include "leaderboards/LeaderboardRankingData.h"

// Rows with an empty profile text are left out, and so are rows whose profile text does not read
// (with a warning).
class LeaderboardRankingMapperOmbra : public ObjectMapper<LeaderboardRankingDTO, LeaderboardRankingData> {
public:
    LeaderboardRankingData Map(const LeaderboardRankingDTO& source) override;

    // The row: id, rank and score of the server's row, the rest from its profile.
    static std::shared_ptr<LeaderboardProfile> Row(const LeaderboardProfileDTO& row,
                                                   const LeaderboardProfileOmbra& profile);
};
