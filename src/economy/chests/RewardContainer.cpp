/*
 * Reads a chest's entries, keeping the order of the JSON array.
 */
#include "economy/chests/RewardContainer.h"

void from_json(const nlohmann::json& json, RewardContainer& table) {
    table.progressRewards = json.value("progressRewards", std::vector<LevelReward>());
}
