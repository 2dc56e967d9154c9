/*
 * Reads one ranking's id and its player rows into the private fields.
 */
#include "leaderboards/LeaderboardRankingDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, LeaderboardRankingDTO& value) {
    LeaderboardJsonFields::Read(json, "leaderboardId", value._leaderboardId);
    LeaderboardJsonFields::Read(json, "players", value._players);
}
