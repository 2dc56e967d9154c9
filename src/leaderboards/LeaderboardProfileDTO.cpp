/*
 * Reads one server row from JSON, field by field; the player's profile stays a text for a later
 * parse.
 */
#include "leaderboards/LeaderboardProfileDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, LeaderboardProfileDTO& value) {
    using Fields = LeaderboardJsonFields;
    Fields::Read(json, "playerId", value._playerId);
    Fields::Read(json, "rank", value._rank);
    Fields::Read(json, "score", value._score);
    Fields::Read(json, "playerData", value._playerData);
}
