/*
 * Fills the collection's private list from the array under the leaderboards key.
 */
#include "leaderboards/LeaderboardCollectionDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, LeaderboardCollectionDTO& value) {
    LeaderboardJsonFields::Read(json, "leaderboards", value._leaderboards);
}
