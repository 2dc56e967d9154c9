/*
 * Turns a leaderboard-sourced reward's JSON text into a league reward; a null result covers both
 * other sources and unreadable text.
 */
#include "leaderboards/RewardMapper.h"

#include <nlohmann/json.hpp>

#include "economy/rewards/RewardSourceType.h"
#include "engine/Log.h"
#include "leaderboards/LeagueReward.h"

std::shared_ptr<CustomRewardBase> RewardMapper::Map(const RewardDTO& source) {
    if (source.sourceType != RewardSourceType::Leaderboard) return nullptr;
    try {
        return std::make_shared<LeagueReward>(LeagueReward::FromJsonText(source.reward));
    } catch (const nlohmann::json::exception& error) {
        // Only JSON errors become a null result; other exceptions pass through.
        engine::Log::Warning("League reward " + source.GetId() + " could not be read: " + error.what());
        return nullptr;
    }
}
