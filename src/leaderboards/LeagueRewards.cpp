/*
 * Connects league rewards to the shared type mapper and rewards controller; call Register before
 * either has to handle one.
 */
#include "leaderboards/LeagueRewards.h"

#include <memory>

#include "core/KorTypeMapper.h"
#include "economy/rewards/KorRewardsController.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "leaderboards/RewardMapper.h"

void LeagueRewards::Register() {
    if (!KorTypeMapper::GetMapper<RewardDTO, std::shared_ptr<CustomRewardBase>>())
        KorTypeMapper::RegisterMapper<RewardDTO, std::shared_ptr<CustomRewardBase>, RewardMapper>();
    // Unlike the mapper, the popup factory is assigned anew on a repeated call.
    KorRewardsController::LeagueRewardPopup = [](const RewardModel& reward) {
        return std::make_shared<LeagueRewardPopupParams>(reward);
    };
}
