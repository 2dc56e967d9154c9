#pragma once

#include <string>

#include "economy/rewards/RewardModel.h"
#include "navigation/PopupParams.h"

// Opens a reward popup for one server reward: a queue entry with the background shown.
class KorRewardPopupParams : public PopupParams {
public:
    static inline const std::string DefaultContentType = "KorRewardPopup";

    explicit KorRewardPopupParams(RewardModel reward, std::string contentType = DefaultContentType)
        : PopupParams(std::move(contentType), ::NavigationType::Queue), Reward(std::move(reward)) {}

    RewardModel Reward;
};
