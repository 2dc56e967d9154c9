/*
 * Reads the inherited ranking fields first, then adds the previous rank to the same object.
 */
#include "leaderboards/IncreaseScoreDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, IncreaseScoreDTO& value) {
    from_json(json, static_cast<LeaderboardRankingDTO&>(value));
    LeaderboardJsonFields::Read(json, "previousRank", value._previousRank);
}
