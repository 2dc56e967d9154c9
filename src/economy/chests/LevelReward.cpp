/*
 * Reads an entry, leaving its items to Reward's own from_json.
 */
#include "economy/chests/LevelReward.h"

void from_json(const nlohmann::json& json, LevelReward& entry) {
    entry.req = json.value("req", 0);
    entry.rewards = json.value("rewards", std::vector<Reward>());
}
