#pragma once

#include <string>

#include "economy/rewards/RewardCollectionDTO.h"

// Hands the rewards of the server's answers to the rewards controller.
class KorGmRewards {
public:
    // rewardsData: the text of a JSON array of reward records. Text that is not such an array adds
    // nothing and logs an error.
    void PushRewardData(const std::string& rewardsData) const;
    // Throws nlohmann::json::exception for text that is not a JSON array of reward records.
    static RewardCollectionDTO GetRewardsCollection(const std::string& rewardsData);
};
