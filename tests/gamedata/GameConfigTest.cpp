/*
 * Pins the built-in game configuration and the rules by which remote settings replace it. The
 * first tests read the default level order and reward tables as text and parse them. The fixture
 * tests then deliver settings by one of two routes, a cached copy at an offline start or a login,
 * and read the same configuration object afterwards. Together they fix the precedence: an override
 * set in code beats delivered settings, and those beat the built-in values.
 */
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

// A piece that does not start with a number makes stoi throw, which fails the test. An empty text
// gives no ids.
std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream stream(text);
    std::string id;
    while (std::getline(stream, id, ',')) ids.push_back(std::stoi(id));
    return ids;
}

}  // namespace

TEST(GameConfig, DefaultLevelOrderHas130IdsStartingWithOneToEightySeven) {
    const std::string& order = GameConfig::Instance().LevelOrder.Value();
    // Checked on the raw text because stoi skips leading blanks, so a blank after a comma would
    // not show in the parsed ids.
    EXPECT_EQ(order.find(' '), std::string::npos);
    const std::vector<int> ids = SplitIds(order);
    // Must stop the test on a mismatch, since the loop and the tail below index up to the 87th id
    // and beyond. The remaining 43 ids repeat levels from the first 87.
    ASSERT_EQ(ids.size(), 130u);
    for (int i = 0; i < 87; ++i) EXPECT_EQ(ids[i], i + 1);
    const std::vector<int> tail(ids.begin() + 87, ids.end());
    EXPECT_EQ(tail, (std::vector<int>{44, 51, 58, 30, 35, 40, 61, 65, 76, 49, 54, 59, 46, 33, 68,
                                      57, 26, 31, 69, 55, 47, 43, 42, 62, 53, 45, 70, 78, 74, 64,
                                      63, 66, 52, 56, 75, 77, 84, 60, 83, 29, 82, 87, 28}));
}

TEST(GameConfig, DefaultLevelRewardsInTheirTextForm) {
    // The ordered type keeps keys as they stand in the text, so the dumps below can be compared
    // with literal strings, key order included.
    const nlohmann::ordered_json table =
        nlohmann::ordered_json::parse(GameConfig::Instance().LevelRewards.Value());
    const nlohmann::ordered_json& entries = table.at("progressRewards");
    // Guards the fixed indexes below; reading past the end of a const JSON array is undefined.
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
    // The first, fifteenth and last entries stand for the whole curve of requirements and amounts;
    // the loop above has already checked the kind of every reward.
    EXPECT_EQ(entries.front().dump(), R"({"req":40,"rewards":[{"type":2,"amount":13}]})");
    EXPECT_EQ(entries[14].dump(), R"({"req":3056,"rewards":[{"type":2,"amount":136}]})");
    EXPECT_EQ(entries.back().dump(), R"({"req":9583,"rewards":[{"type":2,"amount":268}]})");
}

namespace {

// The configuration with the remote settings as a start offline (from the cached copy) or a login
// hands them over.
struct GameConfigSettingsTest : ::testing::Test {
    // The cached copy must be in the preferences before the status is raised, because the raise is
    // what makes the configuration take it up.
    static void StartOfflineWithCachedSettings(const nlohmann::json& settings) {
        Preferences::SetString("settings", settings.dump());
        OstGm::StatusChanged.Raise(OstGm::InitializationStatus::WaitingToConnectInternet);
    }
    // The settings travel as JSON text inside the login's JSON, hence the dump within the object.
    static void LogInWithSettings(const nlohmann::json& settings) {
        OstGm::Initialized.Raise(nlohmann::json{{"settings", settings.dump()}}, OstGm::GameSettings());
    }

    engine::HeadlessApp app;
    // One shared instance, not a copy, so it shows what the raises above change. The tests count
    // on it holding the built-in values when they start.
    GameConfig& config = GameConfig::Instance();
};

}  // namespace

TEST_F(GameConfigSettingsTest, ALoginsSettingsReplaceTheBuiltInValues) {
    // Read before the login, to show that the 17 below comes from the settings.
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 19);
    LogInWithSettings({{"dangerBallCountOnRing", 17},
                       {"bonusArrowMoveTime", 1.5},
                       {"balloonEnabled", false},
                       {"levelOrder", "3,2,1"}});
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 17);
    EXPECT_TRUE(config.DangerBallCountOnRing.IsUpdated());
    EXPECT_FLOAT_EQ(config.BonusArrowMoveTime.Value(), 1.5f);
    EXPECT_FALSE(config.BalloonEnabled.Value());
    EXPECT_EQ(config.LevelOrder.Value(), "3,2,1");
    EXPECT_EQ(config.DangerBallCountOnRing.Default(), 19) << "the built-in value stays known";
}

TEST_F(GameConfigSettingsTest, AKeyTheSettingsLackKeepsItsValue) {
    bool updated = false;
    // The subscription has to outlive the login for a raise to be noticed; it listens to a setting
    // the login does not mention.
    engine::Subscription listen{config.FreeUndoCount.ValueUpdated, [&updated] { updated = true; }};
    LogInWithSettings({{"dangerBallCountOnRing", 17}});
    EXPECT_EQ(config.FreeUndoCount.Value(), 1);
    EXPECT_FALSE(config.FreeUndoCount.IsUpdated());
    EXPECT_FALSE(updated);
}

TEST_F(GameConfigSettingsTest, ALoginWithoutACachedKeyKeepsTheCachedValue) {
    // The cache raises the count from its built-in 1 to 4. The login then lacks the key, and the
    // value must stay 4 rather than fall back to 1.
    StartOfflineWithCachedSettings({{"freeUndoCount", 4}});
    LogInWithSettings({{"dangerBallCountOnRing", 17}});
    EXPECT_EQ(config.FreeUndoCount.Value(), 4);
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 17);
}

TEST_F(GameConfigSettingsTest, AValueOfAnotherTypeIsReadFromItsText) {
    // Each value has a different JSON type from its setting. Text is converted where it can be;
    // what cannot be read as a number gives 0, not the built-in value.
    LogInWithSettings({{"dangerBallCountOnRing", "17"},
                       {"remainingTimeDangerThreshold", "many"},
                       {"remainingMoveDangerThreshold", true},
                       {"balloonEnabled", "true"},
                       {"specialOfferEnabled", 1},
                       {"bonusArrowMoveTime", "2.5"}});
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 17) << "a number in text";
    EXPECT_EQ(config.RemainingTimeDangerThreshold.Value(), 0) << "a word under a number";
    EXPECT_EQ(config.RemainingMoveDangerThreshold.Value(), 0) << "a flag under a number";
    EXPECT_TRUE(config.BalloonEnabled.Value()) << "a flag in text";
    EXPECT_FALSE(config.SpecialOfferEnabled.Value()) << "only a true flag or its text switches on";
    EXPECT_FLOAT_EQ(config.BonusArrowMoveTime.Value(), 2.5f);
}

TEST_F(GameConfigSettingsTest, AnOfflineStartServesTheCachedSettings) {
    StartOfflineWithCachedSettings({{"levelOrder", "3,2,1"}, {"freeUndoCount", 4}});
    EXPECT_EQ(config.LevelOrder.Value(), "3,2,1");
    EXPECT_EQ(config.FreeUndoCount.Value(), 4);
    EXPECT_EQ(config.DangerBallCountOnRing.Value(), 19) << "a key the cache lacks keeps its default";
}

TEST_F(GameConfigSettingsTest, TheBalloonTimingOverrideWinsOverTheSettings) {
    StartOfflineWithCachedSettings({{"baloonSpawnInterval", 45}});
    EXPECT_FLOAT_EQ(config.BaloonSpawnInterval(), 45.0f);
    // Set between two deliveries: 45 from the cache is in force before it, and the 90 that the
    // login brings later must not displace the 20.
    config.SetBaloonSpawnInterval(20.0f);
    LogInWithSettings({{"baloonSpawnInterval", 90}});
    EXPECT_FLOAT_EQ(config.BaloonSpawnInterval(), 20.0f);

    // No settings for the duration arrive in this test, so 30 is the built-in value and the
    // override replaces it directly.
    EXPECT_FLOAT_EQ(config.BaloonMovementDuration(), 30.0f);
    config.SetBaloonMovementDuration(7.0f);
    EXPECT_FLOAT_EQ(config.BaloonMovementDuration(), 7.0f);
}
