/*
 * Ties each pair of source and target types to its mapper, once per run. Code that looks up a
 * mapper calls Register first, as LeaderboardDataOmbra does before serializing the profile.
 */
#include "leaderboards/LeaderboardMappers.h"

#include <optional>
#include <string>

#include "core/KorTypeMapper.h"
#include "leaderboards/IncreaseScoreMapperOmbra.h"
#include "leaderboards/LeaderboardInfoMapper.h"
#include "leaderboards/LeaderboardProfileMapperOmbra.h"
#include "leaderboards/LeaderboardProfileUnmapperOmbra.h"
#include "leaderboards/LeaderboardRankingMapperOmbra.h"

void LeaderboardMappers::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    KorTypeMapper::RegisterMapper<LeaderboardInfoDTO, LeaderboardInfo, LeaderboardInfoMapper>();
    KorTypeMapper::RegisterMapper<LeaderboardRankingDTO, LeaderboardRankingData,
                                  LeaderboardRankingMapperOmbra>();
    KorTypeMapper::RegisterMapper<IncreaseScoreDTO, LeaderboardRankingData, IncreaseScoreMapperOmbra>();
    // The two directions are not mirror images: reading text gives an optional, so the result can
    // be empty, while writing takes a plain profile. A lookup has to name exactly these types.
    KorTypeMapper::RegisterMapper<std::string, std::optional<LeaderboardProfileOmbra>,
                                  LeaderboardProfileMapperOmbra>();
    KorTypeMapper::RegisterMapper<LeaderboardProfileOmbra, std::string, LeaderboardProfileUnmapperOmbra>();
}
