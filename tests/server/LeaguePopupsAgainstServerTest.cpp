/*
 * Plays the real game scene, headless, against a server process and checks what a player would
 * meet: reward popups after a season ends, the rank popup after a climb, a new name reaching the
 * server. The fixture starts the server and puts its address and keys in the environment before
 * the game starts. Restarts are successive runs on one preference file, and each run returns its
 * failure as text, since a forked child cannot pass an assertion to its parent.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameScenePlayer.h"
#include "economy/rewards/RewardData.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/InputField.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardProgressElement.h"
#include "leaderboards/LeagueReward.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "navigation/PopupView.h"
#include "platform/Preferences.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"

namespace {

using test::ServerProcess;

// A run of the game scene against the server on the preference file every run reads; what it does
// once on the main menu gives its failure, or nothing.
using Run = std::function<std::string(engine::HeadlessApp& app, GameScenePlayer& player)>;

// The store goes in before the app is built, so the start already reads this file, and comes out
// whether the run failed or not.
std::string StartAndRun(const std::filesystem::path& preferences, const Run& run) {
    platform::Preferences::Install(std::make_unique<platform::SqlitePreferenceStore>(preferences));
    engine::HeadlessApp app;
    GameScenePlayer player{app};
    std::string error = player.Start() ? run(app, player) : "the game did not start";
    platform::Preferences::Install(nullptr);
    return error;
}

// In a process of its own, as a run of the game is.
std::string InAProcessOfItsOwn(const std::filesystem::path& preferences, const Run& run) {
    // The child begins with a copy of the parent's memory and environment: it finds the server's
    // address set, and the singletons it fills vanish with it. A fresh start needs a parent that
    // has not yet run the game.
    const pid_t child = fork();
    if (child < 0) return "no process";
    if (child == 0) {
        const std::string error = StartAndRun(preferences, run);
        if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
        // _exit runs no static destructors or exit handlers and does not return into the fixture,
        // whose server and folder belong to the parent.
        _exit(error.empty() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return "the run was lost";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the run failed (its reason is above)";
}

// Looked up afresh at each call; callers check for null while they wait for the boards.
Leaderboard* League() {
    return LeaderboardControllerOmbra::Instance()
        ->GetLeaderboardByMode(static_cast<int>(LeaderboardMode::League))
        .get();
}

bool LeagueRewardShown() {
    return Nav::Popup()->CompareActiveContentType(ContentTypes::LeagueRewardPopup);
}

// The coins the stored league rewards pay, each to the nearest whole coin.
int StoredLeagueCoins() {
    // Rounding comes before adding, so two rewards of 10.4 count 10 + 10 = 20 and not 21. In its
    // default mode nearbyint takes halves to the even number: 2.5 gives 2, 3.5 gives 4.
    int coins = 0;
    for (const RewardDTO& record : RewardData::Instance().UnclaimedRewards())
        coins += static_cast<int>(std::nearbyint(LeagueReward::FromJsonText(record.reward).Coin()));
    return coins;
}

// The game pointed at a server whose seasons last the given minutes.
class LeaguePopupsAgainstServer : public ::testing::Test {
protected:
    // The game asks the server again this many seconds after seeing its boards end.
    void StartServer(double leagueMinutes = 60.0, double expiredBoardsRefreshSeconds = 60.0) {
        nlohmann::json settings = ServerProcess::ShippedSettings();
        settings["remoteSettings"]["expiredLeaderboardRefreshInterval"] = expiredBoardsRefreshSeconds;
        server = std::make_unique<ServerProcess>(folder.Path(), settings, leagueMinutes);
        std::string error;
        const bool started = server->Start(error);
        // A fatal assertion leaves just this helper, not the test that called it, which is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(started) << error;
        // The 1 overwrites what an earlier test left, whose server had its own address.
        setenv(GameSetup::kBaseUrlVariable, server->TrackerUrl().c_str(), 1);
        setenv(GameSetup::kGameIdVariable, std::to_string(ServerProcess::kGameId).c_str(), 1);
        setenv(GameSetup::kSecretKeyVariable, ServerProcess::kSecretKey, 1);
    }

    // Declared before the server so that it is destroyed after it, as the process was given this
    // folder's path.
    test::TempFolder folder;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(LeaguePopupsAgainstServer, AnEndedLeagueIsPaidByItsRewardPopupsOnceAcrossRestarts) {
    // 0.2 minutes is a 12 second season, well inside the 60.0 allowed below for the rewards.
    ASSERT_NO_FATAL_FAILURE(StartServer(0.2, 0.5));
    const std::filesystem::path preferences = folder / "preferences.db";
    const std::filesystem::path paidCoins = folder / "coins.txt";

    // The first run leads every board when they end; the rewards are stored for the next start.
    EXPECT_EQ(
        InAProcessOfItsOwn(
            preferences,
            [](engine::HeadlessApp& app, GameScenePlayer&) -> std::string {
                LeaderboardControllerOmbra::Instance()->IncreaseScore(100000);
                if (!test::StepUntil(
                        app, [] { return League() && League()->PlayerRank() == 1; }, 20.0))
                    return "the increase did not lead the league";
                if (!test::StepUntil(
                        app, [] { return RewardData::Instance().UnclaimedRewards().Count() == 3; }, 60.0))
                    return "the rewards of the ended boards did not arrive";
                return {};
            }),
        "")
        << server->Log();

    // The next start shows one popup per board; each claim adds its coins.
    EXPECT_EQ(
        InAProcessOfItsOwn(preferences,
                           [&paidCoins](engine::HeadlessApp& app, GameScenePlayer& player) -> std::string {
                               // Both numbers are taken before the first claim, since claiming
                               // raises the balance and empties the list of stored rewards.
                               const int before = PlayerData::CoinAmount();
                               const int owed = StoredLeagueCoins();
                               int popups = 0;
                               while (app.RunUntil(&LeagueRewardShown, 3.0)) {
                                   engine::GameObject& view = Nav::Popup()->ActivePopupView()->gameObject();
                                   app.RunFor(0.5);
                                   if (!player.TapButtonOn(view, "Claim Button")) return "no claim button";
                                   // Without waiting for the popup to go, the loop condition would
                                   // find the same one still up and count it twice.
                                   if (!app.RunUntil([] { return !LeagueRewardShown(); }, 2.0))
                                       return "the claim did not close the popup";
                                   ++popups;
                               }
                               if (popups != 3) return std::to_string(popups) + " popups, not 3";
                               // The check on owed keeps the sum from passing emptily: with
                               // nothing owed, an unchanged balance would equal before + 0.
                               if (owed <= 0 || PlayerData::CoinAmount() != before + owed)
                                   return "coins " + std::to_string(PlayerData::CoinAmount()) + ", not " +
                                          std::to_string(before) + " + " + std::to_string(owed);
                               if (RewardData::Instance().UnclaimedRewards().Count() != 0)
                                   return "a reward is still stored";
                               // The child's variables are lost to the parent, so the balance
                               // travels in a file. The temporary stream closes at the end of the
                               // statement, which writes it out before the child leaves through
                               // _exit.
                               std::ofstream(paidCoins) << PlayerData::CoinAmount();
                               return {};
                           }),
        "")
        << server->Log();

    // And the start after that pays nothing again.
    int coins = 0;
    // If the second run failed early there is no file, and coins stays 0.
    std::ifstream(paidCoins) >> coins;
    // Runs in the test process itself, so it has to come after the forked runs, which start from a
    // copy of its memory. Both ways out return std::string to give the lambda one return type.
    const std::string third = StartAndRun(preferences, [coins](engine::HeadlessApp& app, GameScenePlayer&) {
        if (app.RunUntil(&LeagueRewardShown, 3.0)) return std::string("a paid reward is shown again");
        if (PlayerData::CoinAmount() != coins) return "coins " + std::to_string(PlayerData::CoinAmount());
        return std::string();
    });
    EXPECT_EQ(third, "");
}

TEST_F(LeaguePopupsAgainstServer, AClimbInTheLeagueShowsTheRankProgressPopupWhichClosesItself) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    engine::HeadlessApp app;
    GameScenePlayer player{app};
    ASSERT_TRUE(player.Start());
    // The climb needs somewhere to start: a player already in first place could not rise, and no
    // progress could be shown.
    ASSERT_TRUE(test::StepUntil(
        app, [] { return League() && League()->PlayerRank() > 1; }, 20.0));
    const auto progressShown = [] {
        return Nav::Popup()->CompareActiveContentType(ContentTypes::LeaderboardProgressPopup);
    };
    // A won level's score, large enough to pass every rival.
    LeaderboardControllerOmbra::Instance()->IncreaseScore(100000);
    ASSERT_TRUE(test::StepUntil(app, progressShown, 20.0));
    auto* climb = app.GetScene().FindObjectOfType<LeaderboardProgressElement>();
    ASSERT_NE(climb, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return !progressShown(); }, 5.0)) << "closes itself";
    const auto& own = climb->LeaderboardData()[static_cast<std::size_t>(climb->PlayerNewIndex())];
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->PlayerId, OstGm::PlayerId());
    EXPECT_EQ(own->PlayerRank, 1u);
}

TEST_F(LeaguePopupsAgainstServer, ANameChangedInTheSettingsReachesTheServer) {
    ASSERT_NO_FATAL_FAILURE(StartServer());
    engine::HeadlessApp app;
    GameScenePlayer player{app};
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.TapButton("Settings Button"));
    ASSERT_TRUE(
        app.RunUntil([] { return Nav::Popup()->CompareActiveContentType(ContentTypes::SettingsPopup); }, 2.0))
        << (Nav::Popup()->ActivePopupView() ? Nav::Popup()->ActivePopupView()->ContentType : "none");
    app.RunFor(0.5);
    engine::GameObject& view = Nav::Popup()->ActivePopupView()->gameObject();
    auto* name = view.GetComponentInChildren<engine::ui::InputField>();
    ASSERT_NE(name, nullptr);
    // The field is edited as a player would do it: focus, type, leave. Leaving comes before the
    // close button, so the edit is finished when the popup shuts.
    name->ActivateInputField();
    name->SetText("Ringmaster");
    name->DeactivateInputField();
    ASSERT_TRUE(player.TapButtonOn(view, "Close Button"));
    ASSERT_TRUE(app.RunUntil([] { return Nav::Popup()->ActivePopupView() == nullptr; }, 2.0));
    EXPECT_EQ(LeaderboardDataOmbra::Instance().PlayerName(), "Ringmaster");
    EXPECT_TRUE(PlayerData::ChangedProfileNameOnce());

    // The name travels with the next score.
    LeaderboardControllerOmbra::Instance()->IncreaseScore(10);
    EXPECT_TRUE(test::StepUntil(
        app, [this] { return server->Dump().find("Ringmaster") != std::string::npos; }, 20.0))
        << server->Dump();
}

}  // namespace
