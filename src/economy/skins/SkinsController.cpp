/*
 * Builds and keeps the list of ball sets from three sources in turn: the first session's default
 * set, the skins of the level rewards, and the sets that are left over. The build starts when the
 * reward controller raises DataLoaded. PlayerData holds which sets are unlocked, and each entry's
 * IsUnlocked is a copy that RefreshUnlockedSets renews. The next reward level is worked out from
 * those copies, so a refresh has to come before SetNextRewardLevel.
 */
#include "economy/skins/SkinsController.h"

#include <algorithm>

#include "economy/chests/RewardController.h"
#include "economy/chests/RewardType.h"
#include "economy/skins/ProgressSkinSetData.h"
#include "engine/Resources.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallContent.h"
#include "gameplay/GameController.h"
#include "services/OstGm.h"

namespace {

bool IsUnlockedInPlayerData(BallSetID id) {
    const std::vector<BallSetID>& unlocked = PlayerData::UnlockedSets();
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

// The set given on the first run; a remote value that names no set gives the built-in one.
BallSetID DefaultBallSet() {
    const GameConfig& config = GameConfig::Instance();
    const int set = config.DefaultBallSet.Value();
    // The number is checked before it becomes a BallSetID: a configured value outside the known
    // sets is replaced by the config entry's own default.
    return static_cast<BallSetID>(IsBallSet(set) ? set : config.DefaultBallSet.Default());
}

}  // namespace

void SkinsController::OnAwake() {
    // Both handlers capture this, so OnDestroy resets the subscriptions before the object goes
    // away.
    _playerLevelChanged = engine::Subscription(PlayerData::PlayerLevelChanged,
                                               [this](int level, int diff) { OnPlayerLevelUp(level, diff); });
    _rewardController = RewardController::Instance();
    if (RewardController* rewards = _rewardController.Get())
        _rewardDataLoaded = engine::Subscription(
            rewards->DataLoaded, [this](bool isDataFromServer) { Initialize(isDataFromServer); });
}

void SkinsController::OnDestroy() {
    _playerLevelChanged.Reset();
    _rewardDataLoaded.Reset();
}

void SkinsController::Initialize(bool isDataFromServer) {
    if (isDataFromServer) {
        // Without this a rebuild would keep the old entries, because Add ignores a set that is
        // already listed. A build from other data keeps them and only adds sets that are absent.
        _packDataDict.clear();
        _isInitialized = false;
    }
    std::vector<BallSetID> premium;
    // Starts with every set; the steps below take out the ones they list themselves, and the
    // remainder becomes Premium.
    for (int set = 0; set < kBallSetCount; ++set) premium.push_back(static_cast<BallSetID>(set));
    const auto removeFromPremium = [&premium](BallSetID id) {
        premium.erase(std::remove(premium.begin(), premium.end(), id), premium.end());
    };

    const OstGmConfig* gm = OstGm::Config();
    if (gm && gm->IsFirstSession) {
        const BallSetID id = DefaultBallSet();
        removeFromPremium(id);
        // Level -1 sorts this entry ahead of rewards with levels from 0 up. As it is added first,
        // a level reward for the same set is dropped by Add later.
        Add(std::make_shared<ProgressSkinSetData>(id, -1, GetSetShopImage(id)));
        UnlockBallSet(id, false);
    }
    for (const SkinLevelReward& progress : ProgressRewards()) {
        const auto id = static_cast<BallSetID>(progress.Reward.subType);
        // Catches up on levels reached before the build: at player level 7, rewards of levels 3
        // and 7 are unlocked here and one of level 10 is not. The refresh is put off with false,
        // since one refresh after the loops covers every entry.
        if (PlayerData::PlayerLevel() >= progress.Level) UnlockBallSet(id, false);
        Add(std::make_shared<ProgressSkinSetData>(id, progress.Level, GetSetShopImage(id)));
        removeFromPremium(id);
    }
    for (BallSetID id : premium)
        Add(std::make_shared<SkinSetData>(id, UnlockType::Premium, GetSetShopImage(id)));

    _isInitialized = true;
    BallSetsInitialized.Raise();
    // Has to precede SetNextRewardLevel, which would otherwise read flags not yet taken from the
    // player data and could pick a level whose set is already unlocked.
    RefreshUnlockedSets();
    SetNextRewardLevel();
}

std::vector<SkinsController::SkinLevelReward> SkinsController::ProgressRewards() const {
    std::vector<SkinLevelReward> rewards;
    const RewardController* controller = _rewardController.Get();
    // With no reward controller there are no progress sets, so Initialize lists their sets as
    // Premium.
    if (!controller) return rewards;
    for (const LevelReward& entry : controller->LevelRewards().progressRewards) {
        // Takes the first skin of a level's rewards; a level without a skin adds nothing.
        const auto skin = std::find_if(entry.rewards.begin(), entry.rewards.end(), [](const Reward& reward) {
            return reward.type == static_cast<int>(RewardType::Skin);
        });
        if (skin != entry.rewards.end()) rewards.push_back({entry.req, *skin});
    }
    return rewards;
}

void SkinsController::Add(std::shared_ptr<SkinSetData> entry) {
    // The first entry for a set wins, which keeps SetID unique in the list and lets GetSkinSetData
    // stop at its first match.
    if (!GetSkinSetData(entry->SetID)) _packDataDict.push_back(std::move(entry));
}

bool SkinsController::UnlockBallSet(BallSetID setID, bool refreshSets) {
    // Stops a set from being stored twice and its event from being raised again.
    if (IsUnlockedInPlayerData(setID)) return false;
    std::vector<BallSetID>& unlocked = PlayerData::UnlockedSets();
    unlocked.push_back(setID);
    PlayerData::SetUnlockedSets(unlocked);
    // The refresh comes before the event, so that listeners find IsUnlocked up to date. A caller
    // passing false must refresh later itself.
    if (refreshSets) RefreshUnlockedSets();
    BallSetUnlocked.Raise(setID);
    return true;
}

BallSetID SkinsController::ChangeActiveBallSet(BallSetID id) {
    GameController* game = GameController::Instance();
    if (game) game->SetActiveBallSetID(id);
    // The result is read back from the game instead of repeating id. Without a game controller the
    // request changes nothing, and the event carries the set saved in the player data.
    const BallSetID active = game ? game->ActiveBallSetID() : PlayerData::SelectedSet();
    ActiveBallSetChanged.Raise(active);
    return active;
}

std::vector<std::shared_ptr<const SkinSetData>> SkinsController::GetSkinSetDataList(::UnlockType type) const {
    std::vector<std::shared_ptr<const SkinSetData>> list;
    for (const auto& entry : _packDataDict)
        if (entry->UnlockType == type) list.push_back(entry);
    return list;
}

std::shared_ptr<const SkinSetData> SkinsController::GetSkinSetData(BallSetID id) const {
    const auto found = std::find_if(_packDataDict.begin(), _packDataDict.end(),
                                    [id](const auto& entry) { return entry->SetID == id; });
    return found == _packDataDict.end() ? nullptr : *found;
}

void SkinsController::RefreshUnlockedSets() {
    for (const auto& entry : _packDataDict) entry->IsUnlocked = IsUnlockedInPlayerData(entry->SetID);
    UnlockedSetsRefreshed.Raise();
}

std::vector<const ProgressSkinSetData*> SkinsController::ProgressEntries() const {
    std::vector<const ProgressSkinSetData*> entries;
    // The cast picks entries by class, not by UnlockType. The pointers belong to _packDataDict and
    // are valid only until it drops those entries.
    for (const auto& entry : _packDataDict)
        if (const auto* progress = dynamic_cast<const ProgressSkinSetData*>(entry.get()))
            entries.push_back(progress);
    return entries;
}

void SkinsController::SetNextRewardLevel() {
    std::vector<const ProgressSkinSetData*> entries = ProgressEntries();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto* a, const auto* b) { return a->RequiredLevel < b->RequiredLevel; });
    const auto locked =
        std::find_if(entries.begin(), entries.end(), [](const auto* entry) { return !entry->IsUnlocked; });
    // With levels 3 unlocked, 8 locked and 5 locked, the sorted order is 3, 5, 8 and the result is
    // 5. Zero is kept for "nothing left to unlock", which OnPlayerLevelUp tests for.
    _nextProgressRewardLevel = locked == entries.end() ? 0 : (*locked)->RequiredLevel;
}

void SkinsController::OnPlayerLevelUp(int level, int /*diff*/) {
    const int next = _nextProgressRewardLevel;
    if (next == 0 || next >= level) return;
    for (const ProgressSkinSetData* entry : ProgressEntries()) {
        if (entry->RequiredLevel != next) continue;
        // Passing true renews the flags at once; otherwise SetNextRewardLevel below would find
        // this entry still locked and return the same level again.
        UnlockBallSet(entry->SetID, true);
        break;
    }
    SetNextRewardLevel();
    ProgressHasReward.Raise(true);
}

std::shared_ptr<const engine::Sprite> SkinsController::GetSetShopImage(BallSetID id) {
    if (!IsBallSet(static_cast<int>(id))) return nullptr;
    return engine::Resources::FindSprite(BallContent::ShopIconPath(id));
}
