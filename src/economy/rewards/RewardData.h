#pragma once

#include <set>
#include <string>

#include "core/ListStat.h"
#include "core/Singleton.h"
#include "economy/rewards/RewardDTO.h"

// The unclaimed server rewards, kept in the preference store until claimed, and the ids of the
// rewards already settled (claimed, or merged into another), so a reward pushed again is not paid
// twice.
class RewardData : public Singleton<RewardData> {
public:
    static inline const std::string UnclaimedRewardsKey = "reward_unclaimedRewards";
    static inline const std::string SettledRewardIdsKey = "reward_settledRewardIds";

    // Reads both stored values; a stored text that does not parse is dropped with a warning.
    RewardData();

    ObservableList<RewardDTO>& UnclaimedRewards() {
        return _unclaimedRewards.Get<ObservableList<RewardDTO>>();
    }
    // Writes the unclaimed list's current JSON text to the preference store.
    void SaveUnclaimedRewards();

    bool IsSettled(const std::string& rewardId) const { return _settledRewardIds.contains(rewardId); }
    // Remembers the id and stores the settled ids at once.
    void Settle(const std::string& rewardId);

private:
    static std::string StoredUnclaimedRewards();
    static std::set<std::string> StoredSettledRewardIds();

    ListStat<RewardDTO> _unclaimedRewards{StoredUnclaimedRewards()};
    std::set<std::string> _settledRewardIds = StoredSettledRewardIds();
};
