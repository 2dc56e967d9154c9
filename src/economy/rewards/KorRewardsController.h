#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/OstLog.h"
#include "economy/rewards/CustomRewardBase.h"
#include "economy/rewards/KorGmRewards.h"
#include "economy/rewards/RewardCollectionDTO.h"
#include "economy/rewards/RewardModel.h"
#include "navigation/PopupParams.h"

// Keeps the rewards the server grants until the player claims them, and puts them on screen.
class KorRewardsController {
public:
    // The popup of a league reward; the leaderboards set it. Unset, league rewards are only kept.
    static inline std::function<std::shared_ptr<PopupParams>(const RewardModel&)> LeagueRewardPopup;

    static KorGmRewards& Rewards();

    // Stores the rewards that are neither stored nor settled yet.
    static void AddRewards(const RewardCollectionDTO& collection);
    static bool HasRewards();
    // Queues one popup per merged stored reward.
    static void NotifyRewards();
    // The stored rewards with content that validates, those of one descriptor merged into the first.
    static std::vector<RewardModel> ExtractAndMergeRewards();
    static void NotifyRewardsAsPack(const std::vector<RewardModel>& rewards);
    // Tolerates an id that is no longer stored; the list is written in any case.
    static void ClaimReward(const std::string& rewardId);
    // Shows a reward that is not stored.
    static void QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward);

private:
    static const OstLog& Log();

    static inline std::vector<std::string> _pendingRewardIds;
};
