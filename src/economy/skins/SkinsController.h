#pragma once

#include <memory>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "economy/chests/Reward.h"
#include "economy/skins/SkinSetData.h"
#include "economy/skins/UnlockType.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gamedata/BallSetID.h"

class ProgressSkinSetData;
class RewardController;

// The catalogue of the ball sets: built from the level chest's table each time the reward tables
// load (so it stays empty while the chests are off), with the first run's default set, the progress
// sets of the table and every other set for the skin shop's random unlock. It keeps the unlocked
// flags in step with the player data, unlocks the next progress set as the player levels up and
// changes the active set.
class SkinsController : public SingletonBehaviour<SkinsController> {
public:
    // A skin item of the level table and the level of its entry, while the catalogue is built.
    struct SkinLevelReward {
        int Level = 0;
        ::Reward Reward;
    };

    // At the end of each build, before the unlocked flags are refreshed.
    static inline engine::Event<> BallSetsInitialized;
    static inline engine::Event<BallSetID> BallSetUnlocked;
    static inline engine::Event<> UnlockedSetsRefreshed;
    // The active set after the change.
    static inline engine::Event<BallSetID> ActiveBallSetChanged;
    // True after a level-up unlocked a progress set.
    static inline engine::Event<bool> ProgressHasReward;

    // Builds the catalogue; a build with data from the server starts from an empty catalogue.
    void Initialize(bool isDataFromServer);
    // False when the set was unlocked already; otherwise stores it as unlocked.
    bool UnlockBallSet(BallSetID setID, bool refreshSets);
    // Selects the set for the next level (unlocked or not) and gives the active set.
    BallSetID ChangeActiveBallSet(BallSetID id);
    // The entries of that unlock type, in catalogue order.
    std::vector<std::shared_ptr<const SkinSetData>> GetSkinSetDataList(::UnlockType type) const;
    // Null when the set is not in the catalogue.
    std::shared_ptr<const SkinSetData> GetSkinSetData(BallSetID id) const;
    void RefreshUnlockedSets();
    // The lowest level among the progress sets still locked, 0 when none is.
    void SetNextRewardLevel();
    void SetNextRewardLevel(int level) { _nextProgressRewardLevel = level; }
    int NextProgressRewardLevel() const { return _nextProgressRewardLevel; }
    bool IsInitialized() const { return _isInitialized; }
    // Null when the set has no icon.
    static std::shared_ptr<const engine::Sprite> GetSetShopImage(BallSetID id);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnPlayerLevelUp(int level, int diff);
    // Adds the entry unless its set is catalogued already.
    void Add(std::shared_ptr<SkinSetData> entry);
    std::vector<SkinLevelReward> ProgressRewards() const;
    // The progress entries, the first-run set included, in catalogue order.
    std::vector<const ProgressSkinSetData*> ProgressEntries() const;

    // In the order the sets were added, which is the order the shop shows them in.
    std::vector<std::shared_ptr<SkinSetData>> _packDataDict;
    bool _isInitialized = false;
    int _nextProgressRewardLevel = 0;
    engine::ObjectRef<RewardController> _rewardController;
    engine::Subscription _playerLevelChanged;
    engine::Subscription _rewardDataLoaded;
};
