#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "economy/chests/Reward.h"

// One chest entry: claimable once the progress reaches req (completed levels for the level chest,
// total score for the star chest), granting its rewards in order.
struct LevelReward {
    int req = 0;
    std::vector<Reward> rewards;
};

// Keys left out read as 0 or empty; a value of another type throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, LevelReward& entry);
