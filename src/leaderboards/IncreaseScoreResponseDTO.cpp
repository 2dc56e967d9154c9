/*
 * Fills the list from the "leaderboards" field of the given JSON object.
 */
#include "leaderboards/IncreaseScoreResponseDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, IncreaseScoreResponseDTO& value) {
    LeaderboardJsonFields::Read(json, "leaderboards", value._leaderboards);
}
