#pragma once

#include <string>

#include "economy/rewards/KorRewardPopupParams.h"

// Opens the league reward popup for one league reward.
class LeagueRewardPopupParams : public KorRewardPopupParams {
public:
    static inline const std::string LeagueRewardContentType = "LeagueRewardPopup";

    explicit LeagueRewardPopupParams(RewardModel reward)
        : KorRewardPopupParams(std::move(reward), LeagueRewardContentType) {}
};
