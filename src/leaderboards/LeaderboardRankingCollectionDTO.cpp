/*
 * Fills the collection from the array under "leaderboards" through the shared field reader.
 */
#include "leaderboards/LeaderboardRankingCollectionDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, LeaderboardRankingCollectionDTO& value) {
    LeaderboardJsonFields::Read(json, "leaderboards", value._leaderboards);
}
