#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "gamedata/GameConfig.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"

using platform::Preferences;

namespace {

std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream stream(text);
    std::string id;
    while (std::getline(stream, id, ',')) ids.push_back(std::stoi(id));
    return ids;
}

}  // namespace

TEST(GameConfig, RemoteMembersHoldTheirKeysAndDefaults) {
    const GameConfig& config = GameConfig::Instance();
    struct IntCase {
        const RemoteInt& member;
        const char* key;
        int defaultValue;
    };
    const std::vector<IntCase> ints{
        {config.DangerBallCountOnRing, "dangerBallCountOnRing", 19},
        {config.RemainingTimeDangerThreshold, "remainingTimeDangerThreshold", 15},
        {config.RemainingMoveDangerThreshold, "remainingMoveDangerThreshold", 5},
        {config.DefaultBallSet, "defaultBallSet", 0},
        {config.RandomUnlockPriceMultiplierAfterBuy, "randomUnlockPriceMultiplierAfterBuy", 2},
        {config.FreeUndoCount, "freeUndoCount", 1},
        {config.FreePopOneCount, "freePopOneCount", 1},
        {config.FreeRainbowBallCount, "freeRainbowBallCount", 1},
        {config.BalloonBonusMultiplierTime, "balloonBonusMultiplierTime", 5},
        {config.BonusRainbowBallRewardAmount, "bonusRainbowBallRewardAmount", 2},
        {config.SpecialOfferDuration, "specialOfferDuration", 48},
        {config.RainbowBallPurchaseAmount, "rainbowBallPurchaseAmount", 1},
        {config.RainbowBallPrice, "rainbowBallPurchasePrice", 100},
        {config.BombBallPurchaseAmount, "bombBallPurchaseAmount", 2},
        {config.BombBallPrice, "bombBallPurchasePrice", 100},
        {config.UndoPurchaseAmount, "undoPurchaseAmount", 3},
        {config.UndoPurchasePrice, "undoPurchasePrice", 100},
        {config.HourlyRewardDuration, "hourlyRewardDuration", 90},
        {config.HourlyRewardAmount, "hourlyRewardAmount", 30},
        {config.SpecialOfferPeriod, "specialOfferPeriod", 7},
        {config.UnitEnergyPrice, "unitEnergyPrice", 50},
        {config.EnergyAddTimeInSeconds, "energyAddTimeInSeconds", 300},
        {config.InfiniteEnergyDuration, "infiniteEnergyDuration", 30},
        {config.EnergyPopupAdRewardAmount, "energyPopupAdRewardAmount", 1},
        {config.RemainingTimeDivider, "remainingTimeDivider", 15},
        {config.RemainingMoveDivider, "remainingMoveDivider", 5},
        {config.ContinueBallCount, "continueBallCount", 5},
        {config.ContinueTimeAmount, "continueTimeAmount", 15},
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(c.member.RemoteKey(), c.key);
        EXPECT_EQ(c.member.Value(), c.defaultValue) << c.key;
        EXPECT_EQ(c.member.DefaultValue(), c.defaultValue) << c.key;
    }

    struct FloatCase {
        const RemoteFloat& member;
        const char* key;
        float defaultValue;
    };
    const std::vector<FloatCase> floats{
        {config.RandomUnlockPrice, "randomUnlockPrice", 50.0f},
        {config.SkinShopGetCoinAmount, "skinShopGetCoinAmount", 250.0f},
        {config.BonusArrowMoveTime, "bonusArrowMoveTime", 0.8f},
        {config.BalloonClaimSpawnDelay, "balloonClaimSpawnDelay", 300.0f},
        {config.InterstitialAfterMergeCooldown, "interstitialAfterMergeCooldown", 100.0f},
        {config.SpecialOfferCooldown, "specialOfferCooldown", 60.0f},
        {config.InitialCoinAmount, "initialCoinAmount", 80.0f},
        {config.BasePoint, "basePoint", 1.0f},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(c.member.RemoteKey(), c.key);
        EXPECT_FLOAT_EQ(c.member.Value(), c.defaultValue) << c.key;
    }

    struct BoolCase {
        const RemoteBool& member;
        const char* key;
        bool defaultValue;
    };
    const std::vector<BoolCase> bools{
        {config.BalloonEnabled, "balloonEnabled", true},
        {config.InterstitialAfterMergeEnabled, "interstitialAfterMergeEnabled", false},
        {config.SpecialOfferEnabled, "specialOfferEnabled", true},
        {config.HourlyRewardEnabled, "hourlyRewardEnabled", true},
        {config.RewardEnabled, "rewardEnabled", false},
    };
    for (const BoolCase& c : bools) {
        EXPECT_EQ(c.member.RemoteKey(), c.key);
        EXPECT_EQ(c.member.Value(), c.defaultValue) << c.key;
    }

    EXPECT_EQ(config.LevelOrder.RemoteKey(), "levelOrder");
    EXPECT_EQ(config.LevelRewards.RemoteKey(), "levelRewards");
    EXPECT_EQ(config.StarRewards.RemoteKey(), "starRewards");
    EXPECT_FLOAT_EQ(config.BaloonSpawnInterval(), 60.0f);
    EXPECT_FLOAT_EQ(config.BaloonMovementDuration(), 30.0f);
}

TEST(GameConfig, PlainMembersKeepTheirFixedValues) {
    const GameConfig& config = GameConfig::Instance();
    EXPECT_TRUE(config.JokerEnabled);
    EXPECT_EQ(config.MaxBallCountForDefeat, 20);
    EXPECT_TRUE(config.SwipeSliderEnabled);
    EXPECT_TRUE(config.UseSlideAnimation);
    EXPECT_TRUE(config.ShopEnabled);
    EXPECT_EQ(config.MaxEnergyAmount, 5);
    EXPECT_EQ(config.DynamiteRange, 2);
    EXPECT_EQ(config.DynamiteRangeWithRainbow, 4);
}

TEST(GameConfig, DefaultLevelOrderHas130IdsStartingWithOneToEightySeven) {
    const std::string& order = GameConfig::Instance().LevelOrder.Value();
    EXPECT_EQ(order.find(' '), std::string::npos);
    const std::vector<int> ids = SplitIds(order);
    ASSERT_EQ(ids.size(), 130u);
    for (int i = 0; i < 87; ++i) EXPECT_EQ(ids[i], i + 1);
    const std::vector<int> tail(ids.begin() + 87, ids.end());
    EXPECT_EQ(tail, (std::vector<int>{44, 51, 58, 30, 35, 40, 61, 65, 76, 49, 54, 59, 46, 33, 68,
                                      57, 26, 31, 69, 55, 47, 43, 42, 62, 53, 45, 70, 78, 74, 64,
                                      63, 66, 52, 56, 75, 77, 84, 60, 83, 29, 82, 87, 28}));
}

TEST(GameConfig, DefaultLevelRewardsInTheirTextForm) {
    const nlohmann::ordered_json table =
        nlohmann::ordered_json::parse(GameConfig::Instance().LevelRewards.Value());
    const nlohmann::ordered_json& entries = table.at("progressRewards");
    ASSERT_EQ(entries.size(), 12u);
    std::vector<int> reqs;
    for (const auto& entry : entries) reqs.push_back(entry.at("req"));
    EXPECT_EQ(reqs, (std::vector<int>{5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // Ball set 1; 20 coins; 1 pop-one: each reward kind with only the keys it uses.
    EXPECT_EQ(entries[0].at("rewards").dump(),
              R"([{"type":3,"subType":1},{"type":2,"amount":20},{"type":1,"subType":1,"amount":1}])");
    // 24 coins; 60 minutes of infinite energy.
    EXPECT_EQ(entries[2].at("rewards").dump(), R"([{"type":2,"amount":24},{"type":4,"amount":60}])");
    // 40 coins; ball set 6; 1 rainbow ball.
    EXPECT_EQ(entries[11].at("rewards").dump(),
              R"([{"type":2,"amount":40},{"type":3,"subType":6},{"type":1,"subType":2,"amount":1}])");
}

TEST(GameConfig, DefaultStarRewardsAreThirtyCoinRewards) {
    const nlohmann::ordered_json table =
        nlohmann::ordered_json::parse(GameConfig::Instance().StarRewards.Value());
    const nlohmann::ordered_json& entries = table.at("progressRewards");
    ASSERT_EQ(entries.size(), 30u);
    for (const auto& entry : entries) {
        ASSERT_EQ(entry.at("rewards").size(), 1u);
        EXPECT_EQ(entry.at("rewards")[0].at("type"), 2);
    }
    EXPECT_EQ(entries.front().dump(), R"({"req":40,"rewards":[{"type":2,"amount":13}]})");
    EXPECT_EQ(entries[14].dump(), R"({"req":3056,"rewards":[{"type":2,"amount":136}]})");
    EXPECT_EQ(entries.back().dump(), R"({"req":9583,"rewards":[{"type":2,"amount":268}]})");
}

TEST(GameConfig, RemoteSettingsReplaceTheDefaultsOfTheKeysTheyHold) {
    engine::HeadlessApp app;
    GameConfig& config = GameConfig::Instance();
    // An offline start with a cached copy, then a login whose settings lack the cached keys.
    Preferences::SetString("settings",
                           R"({"baloonSpawnInterval":45,"levelOrder":"3,2,1","freeUndoCount":4})");
    OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
    EXPECT_FLOAT_EQ(config.BaloonSpawnInterval(), 45.0f);
    EXPECT_EQ(config.LevelOrder.Value(), "3,2,1");
    EXPECT_EQ(config.FreeUndoCount.Value(), 4);
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 19) << "a key the settings lack keeps its default";

    config.SetBaloonSpawnInterval(20.0f);
    const nlohmann::json answer{{"settings", R"({"baloonSpawnInterval":90,"dangerBallCountOnRing":17})"}};
    OstGm::Initialized.Raise(answer, OstGm::GameSettings());
    EXPECT_FLOAT_EQ(config.BaloonSpawnInterval(), 20.0f) << "the override wins over later settings";
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 17);
    EXPECT_EQ(config.FreeUndoCount.Value(), 4) << "left as the earlier settings made it";
    EXPECT_FLOAT_EQ(config.BaloonMovementDuration(), 30.0f);
    config.SetBaloonMovementDuration(7.0f);
    EXPECT_FLOAT_EQ(config.BaloonMovementDuration(), 7.0f);
}
