#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenePlayer.h"
#include "app/ScreenshotTour.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/NewCarouselSlider.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "support/LoopbackServer.h"
#include "support/ServerProcess.h"

namespace {

// The game scene as the play script and the picture tour start it: pointed at the server by the
// environment.
class GameSceneAgainstServer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        setenv(GameSetup::kBaseUrlVariable, server.TrackerUrl().c_str(), 1);
        setenv(GameSetup::kGameIdVariable, std::to_string(test::ServerProcess::kGameId).c_str(), 1);
        setenv(GameSetup::kSecretKeyVariable, test::ServerProcess::kSecretKey, 1);
    }

    // Which of the main menu's pages are on, by name.
    std::map<std::string, bool> PagesOn() {
        std::map<std::string, bool> on;
        if (NewCarouselSlider* slider = app.GetScene().FindObjectOfType<NewCarouselSlider>())
            for (CarouselPage* page : slider->Pages())
                on[page->gameObject().Name()] = page->gameObject().ActiveInHierarchy();
        return on;
    }

    // The player's score on the league board, as the game last heard it from the server.
    static std::uint32_t LeagueScore() {
        const auto league = LeaderboardControllerOmbra::Instance()->GetLeaderboardByMode(
            static_cast<int>(LeaderboardMode::League));
        const int index = league ? league->GetPlayerIndexById(OstGm::PlayerId()) : -1;
        return index < 0 ? 0 : league->RankingData->Players[static_cast<std::size_t>(index)]->Score();
    }

    test::TempFolder folder;
    test::ServerProcess server{folder.Path()};
    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

TEST_F(GameSceneAgainstServer, TheMainMenuShowsThePagesTheServerSwitchesOn) {
    ASSERT_TRUE(player.Start());
    const std::map<std::string, bool> on = PagesOn();
    EXPECT_TRUE(on.at("Leaderboard Page"));
    EXPECT_TRUE(on.at("SkinShop Page")) << "rewards are switched on";
    EXPECT_TRUE(on.at("Game Page"));
}

TEST_F(GameSceneAgainstServer, AWonLevelRaisesThePlayersScoreOnTheServer) {
    engine::Random::Shared().Reseed(ScreenshotTour::kSeed);
    ASSERT_TRUE(player.Start());
    ASSERT_TRUE(player.TapButton("Play Button") && player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(4.0);
    ASSERT_EQ(player.PlayToTheEnd(&GameScenePlayer::NextToItsColour), ContentTypes::VictoryPanel);
    app.RunFor(2.0);
    ASSERT_TRUE(player.TapButton("Claim Button") && player.WaitForPanel(ContentTypes::MainMenuPanel));

    ASSERT_TRUE(test::StepUntil(
        app, [] { return LeagueScore() > 0; }, 20.0));
    const std::string dump = server.Dump();
    EXPECT_TRUE(std::regex_search(
        dump, std::regex("league level 1 .*\n    player 1  score " + std::to_string(LeagueScore()) + "\n")))
        << dump;
}

TEST_F(GameSceneAgainstServer, ThePictureTourRunsAgainstTheServer) {
    std::ostringstream out;
    ScreenshotTour tour(app, folder / "pictures", out);
    std::string error;
    EXPECT_TRUE(tour.Run(error)) << error << "\n" << out.str();
    EXPECT_NE(out.str().find("-main-menu-leaderboard.png"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("-main-menu-skin-shop.png"), std::string::npos) << out.str();
}

}  // namespace
