/*
 * Plays wins against a loopback server and checks the score that is sent and when a climb in the
 * league offers the progress popup. SetUp logs in and waits for a first ranking. Each win then
 * scripts its answer, sends a score and waits until the answer is handled, after which the tests
 * look at the popup queue and the open panel. The panel matters: on the main menu a climb can open
 * the popup, while during the game it has to wait. The cooldown and a waiting popup carry over
 * from one win to the next within a test.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "leaderboards/LeaderboardController.h"
#include "navigation/ScreenScene.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "support/GameManagerServer.h"

using screens::TestPanel;
using screens::TestPopup;
using test::LeaderboardEndpoint;
using test::RankingAnswer;

namespace {

constexpr long long PlayerId = 4242;
constexpr int LeagueId = 12;

// Twelve players of the league, the player at the given place (none: absent).
RankingAnswer League(std::optional<unsigned> place, std::optional<int> previousRank = std::nullopt) {
    RankingAnswer ranking{LeagueId, {}, previousRank};
    long long rival = 1;
    for (unsigned rank = 1; rank <= 12; ++rank) {
        const long long id = place && rank == *place ? PlayerId : rival++;
        ranking.players.push_back({.playerId = id, .rank = rank, .score = 1000 - rank * 10});
    }
    return ranking;
}

// The game scene's controller with the main menu, the game panel and the rank-progress popup, logged
// in to the loopback server with a league in which the player holds place 12.
class LeaderboardControllerTest : public screens::ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // Points the services at the loopback server before Initialize starts the login.
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        OstGm gm{OstGmGameSettings("local-store-id", true, false, false)};
        // Forced before the connection controller starts, so that it finds a connection.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        PlayerIconContainer icons;
        icons.Icons.assign(PlayerIconContainer::kAvatarCount,
                           engine::Sprite::FromImage("avatar", std::make_shared<engine::Image>(2, 2)));
        controller.SetContainers({}, icons);
        StartScene();

        // Both answers are scripted before Initialize, since the login and the ranking request
        // follow from it.
        server.ScriptRankings({League(12)});
        test::LoginAnswer answer;
        answer.settings = {{"leaderboardEnabled", true}};
        answer.leaderboards = test::LeaderboardInfosText({{.id = LeagueId, .mode = 2}});
        server.ScriptInitialize(answer);
        OstGm::Initialize(std::make_unique<OstGmConfig>(77, "s3cret"));
        // Tests start only once the first ranking is in, so a later win is compared with a known
        // place.
        ASSERT_TRUE(test::StepUntil(app, [this] {
            const auto league = controller.GetLeaderboard(LeagueId);
            return league && league->RankingState == RankingState::Updated;
        }));
    }

    // Wins a level with this increase answer and waits until the answer is handled.
    void Win(const RankingAnswer& answer, const ScientificFloat& score = ScientificFloat(1.5f, 3)) {
        // Counting first makes the wait look for a new request. A cleared pending flag alone would
        // not do, as it is also clear before the request goes out.
        const std::size_t sent = server.Requests(LeaderboardEndpoint::IncreaseScore).size();
        server.ScriptIncrease({answer});
        controller.SendScore(score);
        ASSERT_TRUE(test::StepUntil(app, [&] {
            return server.Requests(LeaderboardEndpoint::IncreaseScore).size() > sent &&
                   !controller.GetLeaderboard(LeagueId)->Pending();
        }));
        // Half a second more, so that a popup has time to be queued or opened before a test looks
        // for it.
        app.RunFor(0.5);
    }
    bool ProgressOpen() { return progress.gameObject().ActiveSelf(); }
    // A popup may be waiting or already on screen; both count as offered.
    bool ProgressOffered() { return popups.ExistsInQueue("LeaderboardProgressPopup") || ProgressOpen(); }
    // Reads the newest request, so at least one increase must have been sent before.
    std::string LastDelta() const {
        const auto requests = server.Requests(LeaderboardEndpoint::IncreaseScore);
        for (const auto& [key, value] : requests.back().form) {
            if (key == "deltaScore") return value;
        }
        return "<missing>";
    }

    test::GameManagerServer server;
    LeaderboardController& controller = Object("Leaderboards").AddComponent<LeaderboardController>();
    TestPanel<1>& menu = AddView<TestPanel<1>>(panels, "MainMenuPanel");
    TestPanel<2>& game = AddView<TestPanel<2>>(panels, "InGamePanel");
    TestPopup<1>& progress = AddView<TestPopup<1>>(popups, "LeaderboardProgressPopup");
};

// 1.5 * 10^3 goes out as 1500. 9.999 * 10^1 is 99.99 and goes out as 99: the fraction is cut off,
// not rounded.
TEST_F(LeaderboardControllerTest, TheLevelScoreGoesOutAsAWholeIncrease) {
    Win(League(12, 12), ScientificFloat(1.5f, 3));
    EXPECT_EQ(LastDelta(), "1500");
    EXPECT_TRUE(log.Contains(engine::LogChannel::Info, "Sending leaderboard score: 1500"));
    Win(League(12, 12), ScientificFloat(9.999f, 1));
    EXPECT_EQ(LastDelta(), "99");
}

// Three climbs in a row: 12 to 5 shows the popup, 5 to 3 falls into the cooldown, and 3 to 1 comes
// after it and is offered again.
TEST_F(LeaderboardControllerTest, AClimbOnTheMainMenuQueuesTheProgressPopupOncePerCooldown) {
    OpenPanel("MainMenuPanel");
    Win(League(5, 12));
    ASSERT_TRUE(app.RunUntil([this] { return ProgressOpen(); }, 2.0));
    const auto* params = dynamic_cast<const LeaderboardProgressPopupParams*>(popups.ActiveParams().get());
    ASSERT_NE(params, nullptr);
    // Place 5 is index 4, as the index counts from 0, while the previous rank 12 is passed on as a
    // rank.
    EXPECT_EQ(params->LeaderboardData.PlayerIndex, 4);
    EXPECT_EQ(params->LeaderboardData.PlayerPreviousRank, 12);
    popups.Close();
    ASSERT_TRUE(app.RunUntil([this] { return !ProgressOpen(); }, 2.0));

    Win(League(3, 5));
    EXPECT_FALSE(ProgressOffered()) << "within the 60-second cooldown";
    // Together with the time already spent on the second win this takes the clock past the 60
    // seconds.
    app.RunFor(60.0);
    Win(League(1, 3));
    EXPECT_TRUE(ProgressOffered());
}

// The climb is remembered while the game panel is open; opening the main menu is enough to show
// it, without another win.
TEST_F(LeaderboardControllerTest, AClimbDuringTheGameWaitsForTheMainMenu) {
    OpenPanel("InGamePanel");
    Win(League(5, 12));
    EXPECT_FALSE(ProgressOffered());
    OpenPanel("MainMenuPanel");
    EXPECT_TRUE(app.RunUntil([this] { return ProgressOpen(); }, 2.0));
}

// The second win keeps place 5, so it is no climb itself. It still removes the popup left waiting
// by the first win, and the main menu then has nothing to show.
TEST_F(LeaderboardControllerTest, TheNextWinDropsAWaitingPopup) {
    OpenPanel("InGamePanel");
    Win(League(5, 12));
    Win(League(5, 5));
    OpenPanel("MainMenuPanel");
    app.RunFor(1.0);
    EXPECT_FALSE(ProgressOffered());
}

// All cases run on the main menu, where a climb would show at once. No popup has been shown before
// them, so the cooldown cannot be what keeps one away.
TEST_F(LeaderboardControllerTest, NoClimbNoPopup) {
    OpenPanel("MainMenuPanel");
    struct Case {
        const char* what;
        RankingAnswer answer;
    };
    // A previous rank of 0 means there is no earlier place to climb from, so place 5 does not
    // count as a climb. Without the own row there is no current place to compare.
    const Case cases[] = {
        {"never increased before", League(5, 0)},
        {"the same place", League(5, 5)},
        {"a worse place", League(12, 5)},
        {"the own row missing", League(std::nullopt, 12)},
    };
    for (const Case& c : cases) {
        Win(c.answer);
        EXPECT_FALSE(ProgressOffered()) << c.what;
    }
}

}  // namespace
