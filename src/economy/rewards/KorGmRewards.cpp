/*
 * Turns the text of a reward array into a RewardCollectionDTO and passes it to
 * KorRewardsController::AddRewards; a parse or conversion error ends the push before a single
 * reward is added.
 */
#include "economy/rewards/KorGmRewards.h"

#include <nlohmann/json.hpp>

#include "core/KorJsonUtility.h"
#include "economy/rewards/KorRewardsController.h"
#include "engine/Log.h"

void KorGmRewards::PushRewardData(const std::string& rewardsData) const {
    RewardCollectionDTO collection;
    try {
        collection = GetRewardsCollection(rewardsData);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("Server rewards could not be read: " + std::string(error.what()));
        return;
    }
    KorRewardsController::AddRewards(collection);
}

RewardCollectionDTO KorGmRewards::GetRewardsCollection(const std::string& rewardsData) {
    // The collection's from_json looks for a "rewards" key, so the bare array is wrapped in an
    // object first.
    return nlohmann::json::parse(KorJsonUtility::WrapAsObject("rewards", rewardsData))
        .get<RewardCollectionDTO>();
}
