/*
 * Turns an increase answer into ranking data: it copies the id and the previous rank, then joins
 * each row with its parsed profile, keeping the row order. The result can hold fewer players than
 * the source.
 */
#include "leaderboards/IncreaseScoreMapperOmbra.h"

#include <optional>
#include <string>

#include "core/KorTypeMapper.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/LeaderboardRankingMapperOmbra.h"

LeaderboardRankingData IncreaseScoreMapperOmbra::Map(const IncreaseScoreDTO& source) {
    LeaderboardRankingData data;
    data.Id = source.LeaderBoardId();
    data.PreviousRank = source.PreviousRank();
    const auto reader = KorTypeMapper::GetMapper<std::string, std::optional<LeaderboardProfileOmbra>>();
    for (const LeaderboardProfileDTO& row : source.Players()) {
        const std::optional<LeaderboardProfileOmbra> profile = reader->Map(row.PlayerProfile());
        if (profile) data.Players.push_back(LeaderboardRankingMapperOmbra::Row(row, *profile));
    }
    return data;
}
