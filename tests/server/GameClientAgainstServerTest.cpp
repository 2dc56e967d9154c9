/*
 * Runs the game's client classes against a real server process and checks both sides: the client's
 * state, and the server's dump and log. A test starts the server, prepares any stored preferences,
 * builds a GameClient on the tracker address, logs in and steps frames until the wanted state is
 * reached. Much of the client's state is static and outlives a GameClient object. The restart test
 * therefore runs its first client in a forked process and shares only the server and a preference
 * file with it.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GameClient.h"
#include "core/CoroutineController.h"
#include "economy/rewards/RewardData.h"
#include "gamedata/GameConfig.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeagueRankReward.h"
#include "leaderboards/LeagueReward.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmPlayerProgress.h"
#include "services/OstGmReporting.h"
#include "services/OstGmSessionReporting.h"
#include "support/ServerProcess.h"

namespace {

using test::GameClient;
using test::ServerProcess;

class GameClientAgainstServer : public ::testing::Test {
protected:
    // The default league of 60 minutes does not end while a short test runs; the restart test
    // passes a much smaller value.
    void StartServer(nlohmann::json settings = ServerProcess::ShippedSettings(),
                     double leagueMinutes = 60.0) {
        server = std::make_unique<ServerProcess>(folder.Path(), std::move(settings), leagueMinutes);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Declared before the server, so it is destroyed after it and the server's folder exists as
    // long as the server object.
    test::TempFolder folder;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(GameClientAgainstServer, TheLoginSwitchesOnWhatTheServerSwitchesOn) {
    StartServer();
    GameClient client(server->TrackerUrl());
    ASSERT_TRUE(client.LogIn()) << server->Log();

    EXPECT_GT(OstGm::PlayerId(), 0);
    EXPECT_TRUE(OstGm::GameSettings().LeaderboardEnabled());
    EXPECT_TRUE(OstGm::GameSettings().TrackProgress());
    const GameConfig& config = GameConfig::Instance();
    // IsUpdated tells a value that came from the server from a default that happens to be equal,
    // so both parts are checked.
    EXPECT_TRUE(config.RewardEnabled.IsUpdated() && config.RewardEnabled.Value())
        << "chests and the skin shop";
    EXPECT_TRUE(config.HourlyRewardEnabled.IsUpdated() && config.HourlyRewardEnabled.Value());
    EXPECT_FALSE(config.LevelOrder.IsUpdated()) << "every other value is the game's default";
    EXPECT_TRUE(LeaderboardConfig::Instance().LeaderboardEnabled.IsUpdated());

    // The world, regional and league boards, each filled with rivals.
    EXPECT_TRUE(KorLeaderboardController::IsInitialized);
    EXPECT_EQ(LeaderboardDataOmbra::Instance().LeagueIds().Values().size(), 3u);
    EXPECT_EQ(LeaderboardDataOmbra::Instance().Region(), "US");
    // The ranking may arrive later than the login answer. Waiting here also guarantees that
    // League() is not null below.
    ASSERT_TRUE(client.Until(&GameClient::LeagueRanked));
    const Leaderboard& league = *GameClient::League();
    // The 20 entries include the player, so rank 20 is the last place, behind 19 rivals.
    EXPECT_EQ(league.RankingData->Players.size(), 20u);
    EXPECT_EQ(league.PlayerRank(), 20) << "a new player starts below every rival";
}

TEST_F(GameClientAgainstServer, ReportsAreAcceptedAndStoredWithoutTheKey) {
    StartServer();
    // Stored before the client is built, like a value left by an earlier session, so that there is
    // a duration to report.
    platform::Preferences::SetInt(OstGmSessionReporting::DurationKey, 12);
    GameClient client(server->TrackerUrl());
    ASSERT_TRUE(client.LogIn());

    OstGm::PlayerProgress()->StartProgress(1);
    OstGm::PlayerProgress()->StopProgress(1, 1);
    OstGm::Config()->SetConversionData(R"({"media_source":"organic"})");
    OstGm::Reporting()->UpdatePlayerAttribution();
    // Each report is accepted when the client drops what it kept for a retry.
    EXPECT_TRUE(client.Until([] {
        // Both conditions count: no send is still running, and the progress kept for a retry is
        // gone.
        return !CoroutineController::IsCoroutineRunning(OstGmPlayerProgress::SendProgressKey) &&
               !platform::Preferences::HasKey(OstGmPlayerProgress::PlayerProgressKey);
    }));
    EXPECT_TRUE(client.Until([] {
        // The fallback "{}" makes a missing key and an empty object count alike as nothing left to
        // confirm.
        return platform::Preferences::GetString(OstGmSessionReporting::SentImpressionDataKey, "{}") == "{}" &&
               platform::Preferences::GetString(OstGmSessionReporting::UpdatedSessionDataKeys).empty();
    }));
    EXPECT_TRUE(client.Until([] { return OstGm::Config()->IsAttributionUpdated(); }));

    const std::string dump = server->Dump();
    // The raw string holds real backslashes, because the dump shows the progress JSON with its
    // quotes escaped. Level 1 appears there as step L001.
    for (const char* received :
         {"initialize", "updatePlayerProgress", R"(\"stepName\":\"L001\")", "updateSessionData",
          "updateSessionDataSuccess", "updatePlayerAppsFlyerAttributes", "organic"})
        EXPECT_NE(dump.find(received), std::string::npos) << received << " in\n" << dump;
    // The key must show up neither in what the server stored nor in what it logged.
    EXPECT_EQ(dump.find(ServerProcess::kSecretKey), std::string::npos);
    EXPECT_EQ(server->Log().find(ServerProcess::kSecretKey), std::string::npos);
}

TEST_F(GameClientAgainstServer, AScoreIncreaseMovesThePlayersRank) {
    StartServer();
    GameClient client(server->TrackerUrl());
    ASSERT_TRUE(client.LogIn());
    ASSERT_TRUE(client.Until(&GameClient::LeagueRanked));
    const int before = GameClient::League()->PlayerRank();

    GameClient::Leaderboards().IncreaseScore(100000);
    // LeagueRanked alone could still be true from the ranking before the increase. A previous rank
    // other than 0 shows that a newer one has arrived.
    ASSERT_TRUE(client.Until(
        [] { return GameClient::League()->PlayerPreviousRank() != 0 && GameClient::LeagueRanked(); }));
    EXPECT_EQ(GameClient::League()->PlayerPreviousRank(), before) << "the server's rank before the increase";
    EXPECT_EQ(GameClient::League()->PlayerRank(), 1);
    EXPECT_NE(server->Dump().find("score 100000"), std::string::npos);
}

// The first run wins its league and is given its rewards when the league ends; it runs in a process of
// its own, as a run of the game does, on the preference file the second run reads.
std::string WinALeagueAndCollectItsRewards(const std::string& trackerUrl,
                                           const std::filesystem::path& preferences) {
    // Installed before the client exists, so that what it reads and saves goes through the shared
    // file.
    platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(preferences));
    GameClient client(trackerUrl);
    // Failures are returned as text because this runs in a forked child, where a failed assertion
    // would not reach the parent's test result.
    if (!client.LogIn()) return "the first run did not log in";
    if (!client.Until(&GameClient::LeagueRanked)) return "the league was not ranked";
    GameClient::Leaderboards().IncreaseScore(100000);
    if (!client.Until([] { return GameClient::League()->PlayerRank() == 1; }))
        return "the increase did not lead";
    // Three boards give three rewards. The limit is 60 seconds, not the usual 20, because the
    // boards have to end first.
    if (!client.Until([] { return RewardData::Instance().UnclaimedRewards().Count() == 3; }, 60.0))
        return "the rewards of the ended boards did not arrive";
    return {};
}

TEST_F(GameClientAgainstServer, ALeagueEndsAndItsRewardArrivesOnceAcrossAClientRestart) {
    nlohmann::json settings = ServerProcess::ShippedSettings();
    // The game asks again this soon after seeing its boards end.
    settings["remoteSettings"]["expiredLeaderboardRefreshInterval"] = 0.5;
    // 0.05 minutes are 3 seconds, so the league ends while the first run is still waiting.
    StartServer(settings, 0.05);
    const auto preferences = folder / "preferences.db";

    // Forked before this test builds a client, so nothing the first run keeps in memory reaches
    // the second.
    const pid_t firstRun = fork();
    ASSERT_GE(firstRun, 0);
    if (firstRun == 0) {
        const std::string error = WinALeagueAndCollectItsRewards(server->TrackerUrl(), preferences);
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        // Leaves at once. Returning would run the rest of the test a second time in the child and
        // tear down the fixture, deleting the folder the parent still needs.
        _exit(error.empty() ? 0 : 1);
    }
    int status = 0;
    // The parent opens the preference file only after the child has ended, so the two runs never
    // use it at the same time.
    ASSERT_EQ(waitpid(firstRun, &status, 0), firstRun);
    // The exit code means something only after a normal exit, so a child killed by a signal fails
    // here too.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << server->Log();

    platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(preferences));
    GameClient client(server->TrackerUrl());
    ASSERT_TRUE(client.LogIn());
    ASSERT_TRUE(client.Until([] { return KorLeaderboardController::IsInitialized; }));
    const auto& rewards = RewardData::Instance().UnclaimedRewards();
    ASSERT_EQ(rewards.Count(), 3u) << "the login after the restart brings none again";
    // A set drops duplicates, so three ids at the end prove that no reward was stored twice.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < rewards.Count(); ++i) {
        ids.insert(rewards.Item(i).GetId());
        const LeagueReward reward = LeagueReward::FromJsonText(rewards.Item(i).reward);
        EXPECT_EQ(reward.Rank(), 1);
        // Mode 2 is the league board; the coin amount is checked for that one alone.
        if (reward.Mode() == 2) {
            EXPECT_EQ(reward.Coin(), static_cast<float>(LeagueRankReward::Coins(10, 500, 1)));
        }
    }
    EXPECT_EQ(ids.size(), 3u);
    const std::string dump = server->Dump();
    // No reward may still be waiting on the server once the client holds all three.
    EXPECT_EQ(dump.find("pending"), std::string::npos) << dump;
    EXPECT_NE(dump.find("league level 2"), std::string::npos) << "the winner moved up a league\n" << dump;
    // Takes the SQLite store out of use before the fixture removes the folder that holds its file.
    platform::Preferences::Install(nullptr);
}

}  // namespace
