#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "economy/chests/LevelReward.h"

// A chest's table: its entries in chest order.
struct RewardContainer {
    std::vector<LevelReward> progressRewards;
};

// A key left out reads as empty; a value of another type throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, RewardContainer& table);
