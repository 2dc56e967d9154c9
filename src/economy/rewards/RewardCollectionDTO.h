#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "economy/rewards/RewardDTO.h"

// {"rewards": [...]}: the server rewards of one answer.
class RewardCollectionDTO {
public:
    std::vector<RewardDTO> rewards;
};

// A missing "rewards" is an empty list.
void from_json(const nlohmann::json& json, RewardCollectionDTO& collection);
