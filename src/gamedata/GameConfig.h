/*
 * Gathers the game's settings as public members that callers read directly. Remote ones get their
 * key and default in the constructor, plain ones their value right here. Only the two balloon
 * timings sit behind methods, because a locally set value has to win over the remote one.
 */
#pragma once

#include <optional>

#include "core/Singleton.h"
#include "services/RemoteVariable.h"

// The tuning of the gameplay and of the economy around it: remote settings with built-in defaults
// and a few fixed values.
class GameConfig : public Singleton<GameConfig> {
public:
    GameConfig();

    bool JokerEnabled = true;
    // One above the default of DangerBallCountOnRing, which is 19.
    int MaxBallCountForDefeat = 20;
    RemoteInt DangerBallCountOnRing;
    RemoteInt RemainingTimeDangerThreshold;
    RemoteInt RemainingMoveDangerThreshold;
    RemoteInt DefaultBallSet;
    RemoteFloat RandomUnlockPrice;
    RemoteFloat SkinShopGetCoinAmount;
    RemoteInt RandomUnlockPriceMultiplierAfterBuy;
    RemoteInt FreeUndoCount;
    RemoteInt FreePopOneCount;
    RemoteInt FreeRainbowBallCount;
    RemoteInt BalloonBonusMultiplierTime;
    RemoteFloat BonusArrowMoveTime;
    RemoteInt BonusRainbowBallRewardAmount;
    RemoteBool BalloonEnabled;
    RemoteFloat BalloonClaimSpawnDelay;
    RemoteBool InterstitialAfterMergeEnabled;
    RemoteFloat InterstitialAfterMergeCooldown;
    bool SwipeSliderEnabled = true;
    bool UseSlideAnimation = true;
    bool ShopEnabled = true;
    RemoteBool SpecialOfferEnabled;
    RemoteInt SpecialOfferDuration;
    RemoteFloat SpecialOfferCooldown;
    RemoteInt RainbowBallPurchaseAmount;
    RemoteInt RainbowBallPrice;
    RemoteInt BombBallPurchaseAmount;
    RemoteInt BombBallPrice;
    RemoteInt UndoPurchaseAmount;
    RemoteInt UndoPurchasePrice;
    RemoteInt HourlyRewardDuration;
    RemoteInt HourlyRewardAmount;
    RemoteBool HourlyRewardEnabled;
    RemoteFloat InitialCoinAmount;
    RemoteInt SpecialOfferPeriod;
    int MaxEnergyAmount = 5;
    RemoteInt UnitEnergyPrice;
    RemoteInt EnergyAddTimeInSeconds;
    RemoteInt InfiniteEnergyDuration;
    RemoteInt EnergyPopupAdRewardAmount;
    // Level ids separated by commas, as in "1,2,3"; the default repeats some of them.
    RemoteString LevelOrder;
    RemoteFloat BasePoint;
    int DynamiteRange = 2;
    int DynamiteRangeWithRainbow = 4;
    RemoteInt RemainingTimeDivider;
    RemoteInt RemainingMoveDivider;
    RemoteInt ContinueBallCount;
    RemoteInt ContinueTimeAmount;
    RemoteBool RewardEnabled;
    // JSON text: an object whose progressRewards lists rows of a req number and its rewards.
    // StarRewards has the same shape.
    RemoteString LevelRewards;
    RemoteString StarRewards;

    // The debug override when one was set, else the remote value.
    float BaloonSpawnInterval() const;
    // Holds from the next read on; a later call can replace the value, but none returns to the
    // remote one.
    void SetBaloonSpawnInterval(float seconds);
    float BaloonMovementDuration() const;
    void SetBaloonMovementDuration(float seconds);

private:
    // Empty, and not zero, stands for no override, so zero remains a value that can be set.
    std::optional<float> _baloonSpawnInterval;
    RemoteFloat _remoteBaloonSpawnInterval;
    std::optional<float> _baloonMovementDuration;
    RemoteFloat _remoteBaloonMovementDuration;
};
