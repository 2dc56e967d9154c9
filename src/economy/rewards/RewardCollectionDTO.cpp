/*
 * Reads the "rewards" array, converting each element with RewardDTO's from_json.
 */
#include "economy/rewards/RewardCollectionDTO.h"

void from_json(const nlohmann::json& json, RewardCollectionDTO& collection) {
    collection.rewards = json.value("rewards", std::vector<RewardDTO>());
}
