/*
 * Reads a leaderboard's coin pot through the shared JSON field helper.
 */
#include "leaderboards/TotalReward.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, TotalReward& value) {
    LeaderboardJsonFields::Read(json, "soft", value.soft);
}
