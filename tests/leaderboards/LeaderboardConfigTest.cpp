/*
 * Checks that leaderboard settings start with built-in defaults and take the remote values once a
 * login answer brings them. The same config object is read before and after the login, and a
 * second config class shows the defaults of the shared base.
 */
#include <gtest/gtest.h>

#include "LeaderboardServerScene.h"
#include "leaderboards/LeaderboardConfig.h"

namespace {

// A config type of its own with nothing overridden, so its instance shows the plain values of the
// base class.
class BuiltInConfig : public LeaderboardConfigBase<BuiltInConfig> {};

using LeaderboardConfigTest = test::LeaderboardServerScene;

TEST_F(LeaderboardConfigTest, RemoteValuesReplaceTheDefaultsWhenTheyArrive) {
    const LeaderboardConfig& config = LeaderboardConfig::Instance();
    EXPECT_FLOAT_EQ(config.ExpiredLeaderboardRefreshInterval(), 60.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataExpireDuration(), 60.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataReceiveTimeout(), 5.0f);
    EXPECT_FLOAT_EQ(config.ProgressShowCooldown, 60.0f);
    EXPECT_TRUE(config.LeaderboardProgressPopupEnabled);
    // Tells a default from a received value: it stays false until the remote setting has arrived,
    // which the wait below relies on.
    EXPECT_FALSE(config.LeaderboardEnabled.IsUpdated());

    test::LoginAnswer answer = AnswerWith({});
    // Each value differs from its default, so a setting that was not taken over shows up in the
    // checks.
    answer.settings = {{"leaderboardEnabled", false},
                       {"expiredLeaderboardRefreshInterval", 30.0},
                       {"leaderboardDataExpireDuration", 45.0},
                       {"leaderboardDataReceiveTimeout", 2.0},
                       {"leaderboardProgressShowCooldown", 90.0},
                       {"leaderboardProgressPopupEnabled", false}};
    Login(answer);
    // Only one setting is waited for. The others are read right after it, so they have to be in
    // place by then.
    ASSERT_TRUE(WaitFor([&config] { return config.LeaderboardEnabled.IsUpdated(); }));
    EXPECT_FALSE(config.LeaderboardEnabled);
    EXPECT_FLOAT_EQ(config.ExpiredLeaderboardRefreshInterval(), 30.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataExpireDuration(), 45.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataReceiveTimeout(), 2.0f);
    EXPECT_FLOAT_EQ(config.ProgressShowCooldown, 90.0f);
    EXPECT_FALSE(config.LeaderboardProgressPopupEnabled);

    const BuiltInConfig& builtIn = BuiltInConfig::Instance();
    // 10 seconds here against 60 in LeaderboardConfig: that class sets its own default for the
    // refresh interval. The remote 30 does not reach this instance either.
    EXPECT_FLOAT_EQ(builtIn.ExpiredLeaderboardRefreshInterval(), 10.0f);
    EXPECT_FLOAT_EQ(builtIn.LeaderboardDataExpireDuration(), 60.0f);
    EXPECT_FLOAT_EQ(builtIn.LeaderboardDataReceiveTimeout(), 5.0f);
}

}  // namespace
