/*
 * Loads the reward tables of both chests from JSON in the config, reports the next entry and the
 * progress towards it, and pays it out. PlayerData holds an index per chest into that chest's
 * table; an index past the end means the chest is finished. Loading waits for the game data and
 * may run again when the server's settings arrive. HasNextReward must be true before
 * GetNextReward, GetLevelProgress or ClaimReward, since their at() throws std::out_of_range on a
 * bad index.
 */
#include "economy/chests/RewardController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "economy/chests/RewardType.h"
#include "economy/energy/EnergyController.h"
#include "economy/skins/SkinsController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gamedata/BallSetID.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/PowerUpType.h"
#include "services/OstGm.h"

namespace {

constexpr int kSecondsPerMinute = 60;

// The total score as a single-precision number rounded to the nearest whole (halves to even),
// held within the int range.
int RoundedScore() {
    // Single precision holds whole numbers exactly only up to 16,777,216, so a score of 16,777,217
    // becomes 16,777,216. Halves go to even: 2.5 gives 2.
    const float score = static_cast<float>(static_cast<double>(PlayerData::Score()));
    const float rounded = std::nearbyint(score);
    // The negated test also catches NaN, which fails every comparison. The int maximum becomes
    // 2,147,483,648 as a float, so a value that passes is below it and the cast cannot overflow
    // upwards.
    if (!(rounded < static_cast<float>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    if (rounded < static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

int MinutesToSeconds(int minutes) {
    // Widened before multiplying so the product cannot overflow: 30 minutes give 1,800 seconds,
    // and 40,000,000 minutes give 2,400,000,000, which is then held at the int maximum.
    const long long seconds = static_cast<long long>(minutes) * kSecondsPerMinute;
    return static_cast<int>(
        std::clamp<long long>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void RewardController::OnAwake() {
    GameController::DoAfterDataLoaded(*this, [this] {
        LoadRewardData();
        if (OstGm::IsInitialized()) return;
        // Tables that come with the server's settings replace the cached or built-in ones.
        OstGm::StatusChanged.Once(
            [](OstGm::InitializationStatus status) {
                return status == OstGm::InitializationStatus::Initialized;
            },
            engine::WhileAlive(*this, [this](OstGm::InitializationStatus) { LoadRewardData(); }));
    });
}

void RewardController::LoadRewardData() {
    const GameConfig& config = GameConfig::Instance();
    if (!config.RewardEnabled.Value()) return;
    std::optional<RewardContainer> level =
        ParseTable(config.LevelRewards.RemoteKey(), config.LevelRewards.Value());
    std::optional<RewardContainer> star =
        ParseTable(config.StarRewards.RemoteKey(), config.StarRewards.Value());
    // Both tables are replaced or neither: one unreadable text keeps the earlier pair and raises
    // no event.
    if (!level || !star) return;
    _levelRewards = std::move(*level);
    _startRewards = std::move(*star);
    _isDataLoaded = true;
    // Raised last, because listeners such as the chest button read the tables from inside the
    // handler.
    DataLoaded.Raise(OstGm::IsInitialized());
}

std::optional<RewardContainer> RewardController::ParseTable(const std::string& key, const std::string& text) {
    try {
        // Broken syntax and values of the wrong type both throw exceptions of this family, so
        // either is logged and gives no table.
        return nlohmann::json::parse(text).get<RewardContainer>();
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error(
            fmt::format("RewardController: the reward table \"{}\" cannot be read: {}", key, error.what()));
        return std::nullopt;
    }
}

const RewardContainer& RewardController::Table(RewardChestType type) const {
    return type == RewardChestType::Level ? _levelRewards : _startRewards;
}

int RewardController::StoredIndex(RewardChestType type) {
    return type == RewardChestType::Level ? PlayerData::CurrentLevelRewardIndex()
                                          : PlayerData::CurrentStarRewardIndex();
}

bool RewardController::HasNextReward(RewardChestType type) const {
    const int index = StoredIndex(type);
    // Before the first load the tables are empty, so this is false for both chests.
    return index >= 0 && index < static_cast<int>(Table(type).progressRewards.size());
}

const LevelReward& RewardController::GetNextReward(RewardChestType type) const {
    return Table(type).progressRewards.at(static_cast<std::size_t>(StoredIndex(type)));
}

RewardController::Progress RewardController::GetLevelProgress(RewardChestType type) const {
    Progress progress;
    const int index = StoredIndex(type);
    // The previous target is the requirement of the entry before the current one: index 2 reads
    // entry 1. The first entry has none, so index 0 keeps the default.
    if (index > 0 && (type == RewardChestType::Level || type == RewardChestType::Star))
        progress.previousTarget = Table(type).progressRewards.at(static_cast<std::size_t>(index - 1)).req;
    // The level chest counts completed levels, so a player on level 6 has a progress of 5.
    progress.current = type == RewardChestType::Level ? PlayerData::PlayerLevel() - 1 : RoundedScore();
    progress.target = GetNextReward(type).req;
    return progress;
}

void RewardController::ClaimReward(RewardChestType type) {
    // The items are granted before the index moves, because GetNextReward looks the entry up
    // through that index; advancing first would pay out the following entry.
    for (const Reward& reward : GetNextReward(type).rewards) Grant(reward);
    if (type == RewardChestType::Level)
        PlayerData::SetCurrentLevelRewardIndex(PlayerData::CurrentLevelRewardIndex() + 1);
    else
        PlayerData::SetCurrentStarRewardIndex(PlayerData::CurrentStarRewardIndex() + 1);
}

void RewardController::Grant(const Reward& reward) {
    // The type is a plain number from the JSON, so a value matching no case grants nothing, and
    // the claim still moves on to the next entry.
    switch (static_cast<RewardType>(reward.type)) {
        case RewardType::Powerup:
            switch (static_cast<PowerUpType>(reward.subType)) {
                case PowerUpType::Undo:
                    PlayerData::SetUndoFreeUsages(PlayerData::UndoFreeUsages() + reward.amount);
                    return;
                case PowerUpType::Bomb:
                    PlayerData::SetPopOneFreeUsages(PlayerData::PopOneFreeUsages() + reward.amount);
                    return;
                case PowerUpType::Rainbow:
                    PlayerData::SetRainbowBallFreeUsages(PlayerData::RainbowBallFreeUsages() + reward.amount);
                    return;
            }
            return;
        case RewardType::Coin:
            PlayerData::SetCoinAmount(PlayerData::CoinAmount() + reward.amount);
            return;
        case RewardType::Skin:
            if (SkinsController* skins = SkinsController::Instance())
                skins->UnlockBallSet(static_cast<BallSetID>(reward.subType), true);
            return;
        case RewardType::Energy:
            // The amount is in minutes and is handed over in seconds, so 30 becomes 1,800.
            if (EnergyController* energy = EnergyController::Instance())
                energy->OnInfiniteEnergyRewarded(MinutesToSeconds(reward.amount));
            return;
    }
}
