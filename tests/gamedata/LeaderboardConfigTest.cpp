/*
 * Checks that a login's settings replace the leaderboard defaults in place, while a second
 * configuration type built on the same base keeps its own. The first is read before and after one
 * raised login event. The second is read last, so it would show any value that leaked across.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "gamedata/LeaderboardConfig.h"
#include "services/OstGm.h"

namespace {

// Passing itself as the template argument gives this type an instance of its own, apart from
// LeaderboardConfig's.
class BuiltInConfig : public LeaderboardConfigBase<BuiltInConfig> {};

TEST(LeaderboardConfigTest, RemoteValuesReplaceTheDefaultsWhenTheyArrive) {
    engine::HeadlessApp app;
    // Bound once, before the login; the later checks through the same reference show that the
    // values change inside the existing object.
    const LeaderboardConfig& config = LeaderboardConfig::Instance();
    EXPECT_FLOAT_EQ(config.ExpiredLeaderboardRefreshInterval(), 60.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataExpireDuration(), 60.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataReceiveTimeout(), 5.0f);
    EXPECT_FLOAT_EQ(config.ProgressShowCooldown, 60.0f);
    EXPECT_TRUE(config.LeaderboardProgressPopupEnabled);
    EXPECT_FALSE(config.LeaderboardEnabled.IsUpdated());

    // Every value differs from the default checked above, so a key that is not picked up shows as
    // a failure.
    const nlohmann::json settings{{"leaderboardEnabled", false},
                                  {"expiredLeaderboardRefreshInterval", 30.0},
                                  {"leaderboardDataExpireDuration", 45.0},
                                  {"leaderboardDataReceiveTimeout", 2.0},
                                  {"leaderboardProgressShowCooldown", 90.0},
                                  {"leaderboardProgressPopupEnabled", false}};
    OstGm::Initialized.Raise(nlohmann::json{{"settings", settings.dump()}}, OstGm::GameSettings());
    ASSERT_TRUE(config.LeaderboardEnabled.IsUpdated());
    EXPECT_FALSE(config.LeaderboardEnabled);
    EXPECT_FLOAT_EQ(config.ExpiredLeaderboardRefreshInterval(), 30.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataExpireDuration(), 45.0f);
    EXPECT_FLOAT_EQ(config.LeaderboardDataReceiveTimeout(), 2.0f);
    EXPECT_FLOAT_EQ(config.ProgressShowCooldown, 90.0f);
    EXPECT_FALSE(config.LeaderboardProgressPopupEnabled);

    const BuiltInConfig& builtIn = BuiltInConfig::Instance();
    // The base starts at 10 where LeaderboardConfig starts at 60, and the login's 30 has not
    // reached this instance.
    EXPECT_FLOAT_EQ(builtIn.ExpiredLeaderboardRefreshInterval(), 10.0f);
    EXPECT_FLOAT_EQ(builtIn.LeaderboardDataExpireDuration(), 60.0f);
    EXPECT_FLOAT_EQ(builtIn.LeaderboardDataReceiveTimeout(), 5.0f);
}

}  // namespace
