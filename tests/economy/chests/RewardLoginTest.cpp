/*
 * Follows the reward tables through a login: they load offline from the cached settings, then
 * again when the loopback server answers with its own. Each case gives both sets of settings and
 * expects the DataLoaded flags, the sizes of the two tables and the number of table errors.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChestScene.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

namespace chests {
namespace {

// The tables loaded offline at start-up, then once more when the game manager logs in to the
// loopback server with these settings.
struct Login {
    // The flags in dataLoaded are false for the offline load and true for the one after the login,
    // in order of arrival.
    std::string name;
    nlohmann::json cached;
    nlohmann::json answered;
    std::vector<bool> dataLoaded;
    size_t levelEntries;
    size_t starEntries;
    // Lines telling of a table that does not parse.
    size_t errors;
};

class RewardLoginTest : public ChestScene, public testing::WithParamInterface<Login> {
protected:
    // The tracker address and the forced network state are set before the connection controller
    // starts, so the login goes to the local server whatever network the machine has.
    void SetUp() override {
        ChestScene::SetUp();
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
    }

    test::GameManagerServer server;
    OstGm gm{OstGmGameSettings("local-store-id", true, false, false)};
};

// Works on its own copy of the settings, so calls can be nested to set several keys.
nlohmann::json With(nlohmann::json settings, const std::string& key, const std::string& value) {
    settings[key] = value;
    return settings;
}

// A single entry, so a replaced level table shows by its size: 1 instead of the built-in 12.
const std::string kOneEntry = R"({"progressRewards": [{"req": 3, "rewards": [{"type": 2, "amount": 9}]}]})";

TEST_P(RewardLoginTest, TheLoginReloadsTheTablesWithTheServersSettings) {
    const Login& login = GetParam();
    log.Clear();
    Start(login.cached);
    test::LoginAnswer answer;
    answer.settings = login.answered;
    // The answer is scripted before Initialize, which starts the login that asks for it.
    server.ScriptInitialize(answer);
    OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
    ASSERT_TRUE(
        test::StepUntil(app, [] { return OstGm::Status() == OstGm::InitializationStatus::Initialized; }));
    // The status changes first; these frames let the controller reload.
    app.Step(2);

    EXPECT_EQ(dataLoaded, login.dataLoaded);
    EXPECT_EQ(rewards->LevelRewards().progressRewards.size(), login.levelEntries);
    EXPECT_EQ(rewards->StartRewards().progressRewards.size(), login.starEntries);
    size_t tableErrors = 0;
    // Counts only errors that mention a reward table, so errors of another origin do not matter.
    for (const engine::LogEntry& entry : log.Entries())
        tableErrors += entry.channel == engine::LogChannel::Error &&
                       entry.text.find("reward table") != std::string::npos;
    EXPECT_EQ(tableErrors, login.errors);
}

// In the first case nothing loads offline, so the only flag is true. In the last the server's
// level table is valid but its star table is cut short: the reload is dropped as a whole, and the
// level table keeps 12 entries instead of taking the new 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, RewardLoginTest,
    testing::Values(Login{"SwitchedOnByTheServer", {}, {{"rewardEnabled", true}}, {true}, 12, 30, 0},
                    Login{"ATableChangedByTheServer",
                          {{"rewardEnabled", true}},
                          With({{"rewardEnabled", true}}, "levelRewards", kOneEntry),
                          {false, true},
                          1,
                          30,
                          0},
                    Login{
                        "ABadTableFromTheServerKeepsTheEarlierTables",
                        {{"rewardEnabled", true}},
                        With(With({{"rewardEnabled", true}}, "levelRewards", kOneEntry), "starRewards", "{"),
                        {false},
                        12,
                        30,
                        1}),
    [](const testing::TestParamInfo<Login>& info) { return info.param.name; });

}  // namespace
}  // namespace chests
