#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

// The coin pot of a leaderboard: {"soft": coins}.
struct TotalReward {
    std::int32_t soft = 0;

    std::int32_t Soft() const { return soft; }
};

// A missing "soft" leaves 0; a value of the wrong type throws.
void from_json(const nlohmann::json& json, TotalReward& value);
