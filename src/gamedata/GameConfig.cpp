/*
 * Supplies the built-in defaults of the game's settings: the constructor gives each remote setting
 * its key and default value. Most defaults stand directly in its list, while the level order and
 * the two reward tables are built as text by the helpers before it. Both tables go through
 * RewardTable and so share one JSON shape. The two balloon timings also have a local override,
 * which takes precedence over the remote value.
 */
#include "gamedata/GameConfig.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string DefaultLevelOrder() {
    std::string order;
    // The comma goes in front of each id but the first, so the text grows from "1" to "1,2" with
    // none left over at either end.
    const auto add = [&order](int id) { order += (order.empty() ? "" : ",") + std::to_string(id); };
    for (int id = 1; id <= 87; ++id) add(id);
    // After 1 to 87 in order, 43 of the same ids come again, 130 entries in all, so an id does not
    // identify a single place in the order.
    for (int id : {44, 51, 58, 30, 35, 40, 61, 65, 76, 49, 54, 59, 46, 33, 68, 57, 26, 31, 69, 55, 47, 43,
                   42, 62, 53, 45, 70, 78, 74, 64, 63, 66, 52, 56, 75, 77, 84, 60, 83, 29, 82, 87, 28}) {
        add(id);
    }
    return order;
}

// Reward entries of the tables' text form; keys that a reward kind does not use are left out.
using Json = nlohmann::ordered_json;

// These numbers are written into the text as they stand, so renumbering an entry changes what a
// table says. Ball set 4 becomes {"type":3,"subType":4}.
enum RewardType { PowerUp = 1, Coins = 2, BallSet = 3, InfiniteEnergy = 4 };
enum PowerUpType { Undo = 0, PopOne = 1, RainbowBall = 2 };

Json BallSetReward(int ballSet) {
    return {{"type", BallSet}, {"subType", ballSet}};
}

Json CoinReward(int amount) {
    return {{"type", Coins}, {"amount", amount}};
}

Json EnergyReward(int minutes) {
    return {{"type", InfiniteEnergy}, {"amount", minutes}};
}

// The one kind that uses both subType and amount: two undos are {"type":1,"subType":0,"amount":2}.
Json PowerUpReward(PowerUpType powerUp, int count) {
    return {{"type", PowerUp}, {"subType", powerUp}, {"amount", count}};
}

// Keys keep the order in which they are added here. A single row of 13 coins at 40 gives
// {"progressRewards":[{"req":40,"rewards":[{"type":2,"amount":13}]}]}.
std::string RewardTable(const std::vector<std::pair<int, Json>>& entries) {
    // Made an array from the start, so that no entries would give [] and not null.
    Json progressRewards = Json::array();
    for (const auto& [req, rewards] : entries)
        progressRewards.push_back({{"req", req}, {"rewards", rewards}});
    return Json{{"progressRewards", progressRewards}}.dump();
}

std::string DefaultLevelRewards() {
    // Each row holds coins, rising by 2 from 20 to 40, where the last two rows stay. Ball sets 1
    // to 6 are given once each; set 0 is absent, being the default of DefaultBallSet.
    return RewardTable({
        {5, {BallSetReward(1), CoinReward(20), PowerUpReward(PopOne, 1)}},
        {10, {BallSetReward(2), CoinReward(22), PowerUpReward(RainbowBall, 1)}},
        {15, {CoinReward(24), EnergyReward(60)}},
        {20, {BallSetReward(3), CoinReward(26), PowerUpReward(Undo, 2)}},
        {30, {CoinReward(28), PowerUpReward(RainbowBall, 1)}},
        {40, {CoinReward(30), BallSetReward(4), PowerUpReward(PopOne, 1)}},
        {50, {CoinReward(32), PowerUpReward(Undo, 2)}},
        {60, {CoinReward(34), EnergyReward(60)}},
        {70, {CoinReward(36), BallSetReward(5), PowerUpReward(RainbowBall, 1)}},
        {80, {CoinReward(38), PowerUpReward(PopOne, 2)}},
        {90, {CoinReward(40), PowerUpReward(PopOne, 2)}},
        {100, {CoinReward(40), BallSetReward(6), PowerUpReward(RainbowBall, 1)}},
    });
}

std::string DefaultStarRewards() {
    // Thirty rows in ascending order. The gap between star counts widens from 74 to 521 while the
    // coins rise by only 8 or 9 a row.
    const std::pair<int, int> coinsByStars[] = {
        {40, 13},    {114, 22},   {219, 30},   {349, 39},   {502, 48},   {677, 57},
        {872, 66},   {1086, 74},  {1318, 83},  {1568, 92},  {1834, 101}, {2116, 110},
        {2414, 118}, {2728, 127}, {3056, 136}, {3399, 145}, {3756, 154}, {4128, 162},
        {4512, 171}, {4911, 180}, {5322, 189}, {5746, 198}, {6183, 206}, {6633, 215},
        {7094, 224}, {7568, 233}, {8054, 242}, {8552, 250}, {9062, 259}, {9583, 268},
    };
    std::vector<std::pair<int, Json>> entries;
    // Braces around a single Json value can be taken as a copy of it; Json::array makes sure that
    // the one reward is still a list, as in the level table.
    for (const auto& [stars, coins] : coinsByStars)
        entries.emplace_back(stars, Json::array({CoinReward(coins)}));
    return RewardTable(entries);
}

}  // namespace

// The key texts are independent of the member names: RainbowBallPrice has
// "rainbowBallPurchasePrice", and the balloon timings are spelt "baloon". Renaming a member leaves
// its key as it is. Members are initialised in the order of their declaration, which this list
// follows.
GameConfig::GameConfig()
    : DangerBallCountOnRing("dangerBallCountOnRing", 19),
      RemainingTimeDangerThreshold("remainingTimeDangerThreshold", 15),
      RemainingMoveDangerThreshold("remainingMoveDangerThreshold", 5),
      DefaultBallSet("defaultBallSet", 0),
      RandomUnlockPrice("randomUnlockPrice", 50.0f),
      SkinShopGetCoinAmount("skinShopGetCoinAmount", 250.0f),
      RandomUnlockPriceMultiplierAfterBuy("randomUnlockPriceMultiplierAfterBuy", 2),
      FreeUndoCount("freeUndoCount", 1),
      FreePopOneCount("freePopOneCount", 1),
      FreeRainbowBallCount("freeRainbowBallCount", 1),
      BalloonBonusMultiplierTime("balloonBonusMultiplierTime", 5),
      BonusArrowMoveTime("bonusArrowMoveTime", 0.8f),
      BonusRainbowBallRewardAmount("bonusRainbowBallRewardAmount", 2),
      BalloonEnabled("balloonEnabled", true),
      BalloonClaimSpawnDelay("balloonClaimSpawnDelay", 300.0f),
      InterstitialAfterMergeEnabled("interstitialAfterMergeEnabled", false),
      InterstitialAfterMergeCooldown("interstitialAfterMergeCooldown", 100.0f),
      SpecialOfferEnabled("specialOfferEnabled", true),
      SpecialOfferDuration("specialOfferDuration", 48),
      SpecialOfferCooldown("specialOfferCooldown", 60.0f),
      RainbowBallPurchaseAmount("rainbowBallPurchaseAmount", 1),
      RainbowBallPrice("rainbowBallPurchasePrice", 100),
      BombBallPurchaseAmount("bombBallPurchaseAmount", 2),
      BombBallPrice("bombBallPurchasePrice", 100),
      UndoPurchaseAmount("undoPurchaseAmount", 3),
      UndoPurchasePrice("undoPurchasePrice", 100),
      HourlyRewardDuration("hourlyRewardDuration", 90),
      HourlyRewardAmount("hourlyRewardAmount", 30),
      HourlyRewardEnabled("hourlyRewardEnabled", true),
      InitialCoinAmount("initialCoinAmount", 80.0f),
      SpecialOfferPeriod("specialOfferPeriod", 7),
      UnitEnergyPrice("unitEnergyPrice", 50),
      EnergyAddTimeInSeconds("energyAddTimeInSeconds", 300),
      InfiniteEnergyDuration("infiniteEnergyDuration", 30),
      EnergyPopupAdRewardAmount("energyPopupAdRewardAmount", 1),
      LevelOrder("levelOrder", DefaultLevelOrder()),
      BasePoint("basePoint", 1.0f),
      RemainingTimeDivider("remainingTimeDivider", 15),
      RemainingMoveDivider("remainingMoveDivider", 5),
      ContinueBallCount("continueBallCount", 5),
      ContinueTimeAmount("continueTimeAmount", 15),
      RewardEnabled("rewardEnabled", false),
      LevelRewards("levelRewards", DefaultLevelRewards()),
      StarRewards("starRewards", DefaultStarRewards()),
      _remoteBaloonSpawnInterval("baloonSpawnInterval", 60.0f),
      _remoteBaloonMovementDuration("baloonMovementDuration", 30.0f) {}

float GameConfig::BaloonSpawnInterval() const {
    // The remote value is read on each call, so a change to it shows as long as no override is
    // set. An override of 0 counts as set.
    return _baloonSpawnInterval.value_or(_remoteBaloonSpawnInterval.Value());
}

void GameConfig::SetBaloonSpawnInterval(float seconds) {
    _baloonSpawnInterval = seconds;
}

float GameConfig::BaloonMovementDuration() const {
    return _baloonMovementDuration.value_or(_remoteBaloonMovementDuration.Value());
}

void GameConfig::SetBaloonMovementDuration(float seconds) {
    _baloonMovementDuration = seconds;
}
