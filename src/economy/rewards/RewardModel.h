#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/rewards/CustomRewardBase.h"

// A server reward in memory.
class RewardModel {
public:
    std::int32_t SourceType = 0;
    std::int32_t SourceId = 0;
    // Null when no mapper knows the source.
    std::shared_ptr<CustomRewardBase> CustomReward;

    std::string GetId() const;
};
