/*
 * Loads and writes the preference values behind the unclaimed list and the settled ids. The two
 * loading functions run as member initializers during construction, and each deletes a text that
 * fails to parse, so the next start does not meet it again. Settle writes at once, whereas the
 * list is written by calling SaveUnclaimedRewards.
 */
#include "economy/rewards/RewardData.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Preferences.h"

RewardData::RewardData() = default;

void RewardData::SaveUnclaimedRewards() {
    platform::Preferences::SetString(UnclaimedRewardsKey, _unclaimedRewards.Current);
}

void RewardData::Settle(const std::string& rewardId) {
    // insert reports whether the id is new; a known id needs no second write.
    if (!_settledRewardIds.insert(rewardId).second) return;
    platform::Preferences::SetString(SettledRewardIdsKey, nlohmann::json(_settledRewardIds).dump());
}

std::string RewardData::StoredUnclaimedRewards() {
    const std::string text = platform::Preferences::GetString(UnclaimedRewardsKey);
    try {
        // Built only to see whether the text can be read; the member is then constructed from the
        // same text.
        ListStat<RewardDTO> probe(text);
        return text;
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("Stored rewards could not be read and were dropped: " +
                             std::string(error.what()));
        platform::Preferences::DeleteKey(UnclaimedRewardsKey);
        return "";
    }
}

std::set<std::string> RewardData::StoredSettledRewardIds() {
    const std::string text = platform::Preferences::GetString(SettledRewardIdsKey);
    // Parsing an empty text would throw and log a warning, though there is simply nothing to read.
    if (text.empty()) return {};
    try {
        return nlohmann::json::parse(text).get<std::set<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("Stored settled reward ids could not be read and were dropped: " +
                             std::string(error.what()));
        platform::Preferences::DeleteKey(SettledRewardIdsKey);
        return {};
    }
}
