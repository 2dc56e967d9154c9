/*
 * Plays the whole game scene without a window against a real server and compares what the screens
 * show with what the server stored. SetUp starts the server and publishes its address, game id and
 * key in the environment, which has to happen before the scene starts. The tests then tap buttons
 * and win levels through GameScenePlayer, or let ScreenshotTour walk through the screens. Where a
 * result depends on a server answer they wait with test::StepUntil, because that answer takes real
 * time.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/GameScenePlayer.h"
#include "app/ScreenshotTour.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardEntryModelOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/PopupManager.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "support/LoopbackServer.h"
#include "support/ScreenTextLayout.h"
#include "support/ServerProcess.h"

namespace {

// The game scene as the play script and the picture tour start it: pointed at the server by the
// environment.
class GameSceneAgainstServer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The last argument, 1, replaces a value that is already set, so neither the shell nor an
        // earlier test decides which server is used.
        setenv(GameSetup::kBaseUrlVariable, server.TrackerUrl().c_str(), 1);
        setenv(GameSetup::kGameIdVariable, std::to_string(test::ServerProcess::kGameId).c_str(), 1);
        setenv(GameSetup::kSecretKeyVariable, test::ServerProcess::kSecretKey, 1);
    }

    // Which of the main menu's pages are on, by name.
    std::map<std::string, bool> PagesOn() {
        // Without a slider the map stays empty, and a later at() on it throws.
        std::map<std::string, bool> on;
        if (NewCarouselSlider* slider = app.GetScene().FindObjectOfType<NewCarouselSlider>())
            for (CarouselPage* page : slider->Pages())
                on[page->gameObject().Name()] = page->gameObject().ActiveInHierarchy();
        return on;
    }

    // From the main menu's game page: level 1 played to a win, then back to the main menu.
    void WinALevel() {
        // The panel is awaited only if the tap worked. A failed ASSERT leaves just this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(player.TapButton("Play Button") && player.WaitForPanel(ContentTypes::InGamePanel));
        app.RunFor(4.0);
        // The result is the panel the level ended on, so a lost level fails here.
        ASSERT_EQ(player.PlayToTheEnd(&GameScenePlayer::NextToItsColour), ContentTypes::VictoryPanel);
        app.RunFor(2.0);
        ASSERT_TRUE(player.TapButton("Claim Button") && player.WaitForPanel(ContentTypes::MainMenuPanel));
    }

    // The player's score on the league board, as the game last heard it from the server.
    static std::uint32_t LeagueScore() {
        const auto league = LeaderboardControllerOmbra::Instance()->GetLeaderboardByMode(
            static_cast<int>(LeaderboardMode::League));
        // A missing board and a player who is not on it both end as score 0, so a caller can poll
        // for a higher score from the start.
        const int index = league ? league->GetPlayerIndexById(OstGm::PlayerId()) : -1;
        return index < 0 ? 0 : league->RankingData->Players[static_cast<std::size_t>(index)]->Score();
    }

    // The order matters: the server is built from the folder's path and the player from the app.
    // Destruction runs in reverse, so the folder goes last.
    test::TempFolder folder;
    test::ServerProcess server{folder.Path()};
    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

TEST_F(GameSceneAgainstServer, TheMainMenuShowsThePagesTheServerSwitchesOn) {
    ASSERT_TRUE(player.Start());
    // The checks use at(), so a page that does not exist fails the test and is not taken for one
    // that is switched off.
    const std::map<std::string, bool> on = PagesOn();
    EXPECT_TRUE(on.at("Leaderboard Page"));
    EXPECT_TRUE(on.at("SkinShop Page")) << "rewards are switched on";
    EXPECT_TRUE(on.at("Game Page"));
}

TEST_F(GameSceneAgainstServer, AWonLevelRaisesThePlayersScoreOnTheServer) {
    // Seeded before the scene starts, so that random draws made during the start repeat from run
    // to run as well.
    engine::Random::Shared().Reseed(ScreenshotTour::kSeed);
    ASSERT_TRUE(player.Start());
    ASSERT_NO_FATAL_FAILURE(WinALevel());

    // The score counts only once the league board has it back from the server, which takes some
    // frames after the win.
    ASSERT_TRUE(test::StepUntil(
        app, [] { return LeagueScore() > 0; }, 20.0));
    const std::string dump = server.Dump();
    // The dot does not match a line break, so the player's line must come directly after the line
    // of the level 1 league. The closing line break stops a score of 12 from matching 120.
    EXPECT_TRUE(std::regex_search(
        dump, std::regex("league level 1 .*\n    player 1  score " + std::to_string(LeagueScore()) + "\n")))
        << dump;
}

TEST_F(GameSceneAgainstServer, ThePictureTourRunsAgainstTheServer) {
    std::ostringstream out;
    ScreenshotTour tour(app, folder / "pictures", out);
    // The screens only the server's leaderboards bring read as cleanly as the others.
    std::vector<std::string> faults;
    // Faults are collected, not asserted, so the tour reaches its end and one run lists them all
    // with their screens.
    tour.SetWatcher([&](const std::string& screen) {
        for (const std::string& fault : ScreenTextLayout::Faults(app.GetEngine()))
            faults.push_back(fmt::format("{}: {}", screen, fault));
    });
    std::string error;
    EXPECT_TRUE(tour.Run(error)) << error << "\n" << out.str();
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    // These four pictures are looked up by name in the tour's output, so a tour that skips one of
    // these screens fails even if Run reports success.
    EXPECT_NE(out.str().find("-main-menu-leaderboard.png"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("-main-menu-skin-shop.png"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("-overlay-player-info.png"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("-popup-leaderboard.png"), std::string::npos) << out.str();
}

TEST_F(GameSceneAgainstServer, TheLeaderboardPageShowsThreeTabsOfRivalsAndAWonLevelMovesThePlayer) {
    engine::Random::Shared().Reseed(ScreenshotTour::kSeed);
    ASSERT_TRUE(player.Start());
    // A player who has chosen a name: no new-account popup covers the page.
    PlayerData::SetChangedProfileNameOnce(true);
    NewCarouselSlider* slider = app.GetScene().FindObjectOfType<NewCarouselSlider>();
    CarouselPage* page = slider->LeaderboardPage();
    const auto* board = page->gameObject().GetComponent<LeaderboardCarouselElement>();
    // Opens the leaderboard page as a player would, by tapping its button, and gives false when
    // the tabs are not ready in time. It is used three times, each time from another page.
    const auto openPage = [&] {
        // The rank-progress popup a climb brings closes by itself before the tap.
        app.RunUntil([] { return Nav::Popup()->ActivePopupView() == nullptr; }, 5.0);
        app.RunFor(1.0);
        // Worked out on every call, after the waits, so the tap goes to where the button is now.
        const glm::vec2 button =
            page->pageButton->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
        player.Tap(button);
        return test::StepUntil(
            app,
            [&] {
                // The size check is needed because all_of is true for an empty list. An empty slot
                // among the three also counts as not ready.
                const auto& tabs = board->Tabs().Elements();
                return slider->IsActivePage(page) && tabs.size() == 3 &&
                       std::all_of(tabs.begin(), tabs.end(),
                                   [](const auto& tab) { return tab && tab->IsAvailable(); });
            },
            20.0);
    };
    // The player's row in the league tab.
    const auto ownRow = [&]() -> std::shared_ptr<LeaderboardEntryModelOmbra> {
        // Tab 0 is the league; the loop over the modes below checks this.
        const LeaderboardElement& league = *board->Tabs().Elements()[0];
        for (const auto& row : league.Data()->LeaderboardEntryData)
            if (row && row->PlayerId == OstGm::PlayerId())
                return std::dynamic_pointer_cast<LeaderboardEntryModelOmbra>(row);
        return nullptr;
    };
    ASSERT_TRUE(openPage());
    const std::vector<std::string> modes{"League", "Region", "World"};
    for (std::size_t i = 0; i < 3; ++i) {
        const LeaderboardElement& tab = *board->Tabs().Elements()[i];
        // Tabs run against the mode numbers: 2 - i gives 2 for League, 1 for Region and 0 for
        // World.
        EXPECT_EQ(tab.Data()->Mode, static_cast<int>(2 - i)) << modes[i];
        EXPECT_GT(tab.Data()->LeaderboardEntryData.size(), 5u) << "rivals on the " << modes[i] << " tab";
    }
    // Kept as the state before the win. The later comparisons need its score and rank to stay as
    // they are, so a refreshed board has to bring a new row and not change this one.
    const auto before = ownRow();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->PlayerName, LeaderboardDataOmbra::Instance().PlayerName());
    const auto& flags = LeaderboardControllerOmbra::Instance()->CountryFlags();
    ASSERT_NE(before->FlagSprite, nullptr);
    EXPECT_EQ(before->FlagSprite, flags.GetFlag(LeaderboardDataOmbra::Instance().Region()));
    // "zz" stands for an unknown country. Without this check, the comparison above would also pass
    // if both sides were the default flag.
    EXPECT_NE(before->FlagSprite, flags.GetFlag("zz")) << "a country's own flag, not the default";
    ASSERT_NE(before->ProfilePicture, nullptr);
    const LeaderboardScrollWrapper& list = *board->Tabs().Elements()[0]->Scroller();
    ASSERT_NE(list.PlayerCellView(), nullptr) << "the list opens on the player's row";

    // Back to the game page, a won level, and the league again.
    slider->OpenPage(slider->GamePage());
    ASSERT_TRUE(app.RunUntil([&] { return slider->IsActivePage(slider->GamePage()); }, 5.0));
    app.RunFor(1.0);
    ASSERT_NO_FATAL_FAILURE(WinALevel());
    // First the board data must hold the new score. The row shown in the reopened tab is awaited
    // separately below, since it can follow later.
    ASSERT_TRUE(test::StepUntil(
        app, [&] { return LeagueScore() > before->PlayerScore; }, 20.0));
    ASSERT_TRUE(openPage());
    ASSERT_TRUE(test::StepUntil(
        app,
        [&] {
            const auto after = ownRow();
            return after && after->PlayerScore > before->PlayerScore;
        },
        20.0));
    const auto after = ownRow();
    // Rank 1 is the best, so a higher score may leave the rank as it is or lower the number, but
    // never raise it.
    EXPECT_LE(after->PlayerRank, before->PlayerRank);
    EXPECT_NE(list.PlayerCellView(), nullptr);

    // A level's score rarely passes a rival yet; the debug sheet's increase does, and the row climbs.
    LeaderboardControllerOmbra::Instance()->IncreaseScore(100000);
    // The level already brought some points, so the total must pass the increase itself: with 40
    // points from the level it would be 100040.
    ASSERT_TRUE(test::StepUntil(
        app, [&] { return LeagueScore() > 100000; }, 20.0));
    // Leaves the leaderboard page and opens it again, so the check covers a list shown after the
    // climb.
    slider->OpenPage(slider->GamePage());
    ASSERT_TRUE(app.RunUntil([&] { return slider->IsActivePage(slider->GamePage()); }, 5.0));
    app.RunFor(1.0);
    ASSERT_TRUE(openPage());
    // The row is fetched twice with no frame in between, so the null check also holds for the
    // second call.
    ASSERT_TRUE(test::StepUntil(
        app, [&] { return ownRow() && ownRow()->PlayerRank == 1; }, 20.0));
    // The index counts from 0, so rank 1 is row 0.
    EXPECT_EQ(board->Tabs().Elements()[0]->Scroller()->PlayerIndex(), 0);
}

}  // namespace
