#pragma once

#include <memory>

#include "core/ObjectMapper.h"
#include "economy/rewards/CustomRewardBase.h"
#include "economy/rewards/RewardDTO.h"

// The content of a server reward: a league reward for the leaderboard source, else none.
class RewardMapper : public ObjectMapper<RewardDTO, std::shared_ptr<CustomRewardBase>> {
public:
    // None also for league reward text that does not parse (with a warning).
    std::shared_ptr<CustomRewardBase> Map(const RewardDTO& source) override;
};
