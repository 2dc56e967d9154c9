#pragma once

#include <optional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "economy/chests/LevelReward.h"
#include "economy/chests/RewardContainer.h"
#include "engine/Event.h"
#include "gamedata/RewardChestType.h"

// The level and star chests: loads both reward tables from the remote settings once the game's data
// has loaded (and again when the game manager logs in later), tells each chest's progress and
// grants an entry's items, each through its own store. Nothing loads while "rewardEnabled" is off.
class RewardController : public SingletonBehaviour<RewardController> {
public:
    // Where a chest stands: current against the target of its next entry, counted from the entry
    // before it (0 at the first).
    struct Progress {
        int current = 0;
        int previousTarget = 0;
        int target = 0;
    };

    // After each load of the tables; true when the game manager was logged in at that time.
    engine::Event<bool> DataLoaded;

    bool IsDataLoaded() const { return _isDataLoaded; }
    const RewardContainer& LevelRewards() const { return _levelRewards; }
    const RewardContainer& StartRewards() const { return _startRewards; }

    bool HasNextReward(RewardChestType type) const;
    // The entry at the chest's stored index; only while HasNextReward holds.
    const LevelReward& GetNextReward(RewardChestType type) const;
    Progress GetLevelProgress(RewardChestType type) const;
    // Grants the chest's next entry and moves the chest on; the caller has checked that it is ready.
    void ClaimReward(RewardChestType type);
    // With the chests switched on, parses both tables and raises DataLoaded; a table that does not
    // parse is logged by its key and keeps the tables loaded before.
    void LoadRewardData();

protected:
    void OnAwake() override;

private:
    const RewardContainer& Table(RewardChestType type) const;
    static int StoredIndex(RewardChestType type);
    // The table under the key; empty, with the key logged, when its text does not parse.
    static std::optional<RewardContainer> ParseTable(const std::string& key, const std::string& text);
    static void Grant(const Reward& reward);

    bool _isDataLoaded = false;
    RewardContainer _levelRewards;
    RewardContainer _startRewards;
};
