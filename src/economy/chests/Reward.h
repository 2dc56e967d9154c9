#pragma once

#include <nlohmann/json.hpp>

// One item of a chest entry. subType names the power-up or the ball set; amount counts coins,
// power-ups or minutes of infinite energy.
struct Reward {
    int type = 0;
    int subType = 0;
    int amount = 0;
};

// A key left out reads as 0; a value of another type throws nlohmann::json::exception.
void from_json(const nlohmann::json& json, Reward& reward);
