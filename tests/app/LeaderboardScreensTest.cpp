/*
 * Drives the main menu's leaderboard page with the pointer and checks what a drag and a tap on the
 * league list do. SetUp makes the whole approach, from start-up through feeding the data to a tap
 * on the page's button, and leaves the slider and the page's element for the tests. League and
 * LeagueList look the list up through that element at every call, so they can be used once SetUp
 * has passed. Positions are read from the screen bounds of live rows, so the tests depend on the
 * page having come to rest first.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardFeed.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/OverlayManager.h"

namespace {

// The game scene offline, its controller given a league of forty and a world leaderboard of thirty
// as the server would give them, and the main menu swiped to the leaderboard page by a player who
// has chosen a name (so no new-account popup covers it).
class LeaderboardScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.Start());
        // Set before the page is reached, because arriving there is what asks a new player for an
        // account.
        PlayerData::SetChangedProfileNameOnce(true);
        test::Feed(*LeaderboardControllerOmbra::Instance(),
                   {{.id = 1, .mode = 0, .rows = 30, .playerAt = 20},
                    {.id = 2, .mode = 2, .rows = 40, .playerAt = 25}});
        slider = app.GetScene().FindObjectOfType<NewCarouselSlider>();
        CarouselPage* page = slider->LeaderboardPage();
        // The page's button is tapped next, so the page has to be active in the scene first.
        ASSERT_TRUE(app.RunUntil([&] { return page->gameObject().ActiveInHierarchy(); }, 2.0));
        player.Tap(page->pageButton->gameObject()
                       .GetComponent<engine::ui::RectTransform>()
                       ->ScreenBounds()
                       .Center());
        ASSERT_TRUE(app.RunUntil([&] { return slider->IsActivePage(page); }, 5.0));
        // Bounds read while the page was still sliding would be out of date by the time a test
        // taps there.
        app.RunFor(1.0);
        element = page->gameObject().GetComponent<LeaderboardCarouselElement>();
    }
    LeaderboardScrollWrapper& League() const { return *element->Tabs().Elements()[0]->Scroller(); }
    engine::ui::RecyclingListView& LeagueList() const { return *League().ListView(); }

    engine::HeadlessApp app;
    GameScenePlayer player{app};
    NewCarouselSlider* slider = nullptr;
    LeaderboardCarouselElement* element = nullptr;
};

TEST_F(LeaderboardScreensTest, ThePageShowsTheLeagueAroundThePlayerAndADragScrollsIt) {
    ASSERT_EQ(element->Tabs().Elements().size(), 2u);
    // The player's row, on screen, in the player's look, with the player's own name.
    LeaderboardPlayerCellElement* own = League().PlayerCellView();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->IsPlayer());
    EXPECT_EQ(own->Data()->PlayerName, LeaderboardDataOmbra::Instance().PlayerName());
    // The league has forty rows, but the list reuses its cells, so far fewer than forty may exist.
    EXPECT_LE(LeagueList().CellCount(), 16);

    const float before = LeagueList().ScrollPosition();
    const glm::vec2 start = own->GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center();
    engine::Input::InjectPointerDown(start);
    app.Step();
    // Five moves of 40, one per frame, take the pointer from 40 to 200 above the start, so the
    // list sees a gradual drag and not one jump.
    for (int i = 1; i <= 5; ++i) {
        engine::Input::InjectPointerMove(start + glm::vec2(0, 40.0f * i));
        app.Step();
    }
    engine::Input::InjectPointerUp(start + glm::vec2(0, 200));
    // Gives the list time to come to rest, and an overlay opened by mistake time to show, before
    // the checks.
    app.RunFor(2.0);
    EXPECT_GT(LeagueList().ScrollPosition(), before + 150);
    EXPECT_TRUE(slider->IsActivePage(slider->LeaderboardPage()))
        << "an upward drag does not swipe the carousel";
    EXPECT_EQ(Nav::Overlay()->ActiveView(), nullptr) << "a drag is not a tap";
}

TEST_F(LeaderboardScreensTest, ATapOnARowOpensThePlayerInfoOverlay) {
    const int row = LeagueList().StartRowIndex() + 1;
    auto* cell = League().GetCellAtIndex<LeaderboardPlayerCellElement>(row);
    ASSERT_NE(cell, nullptr);
    player.Tap(cell->GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
    ASSERT_TRUE(app.RunUntil(
        [] { return Nav::Overlay()->CompareActiveContentType(ContentTypes::PlayerInfoOverlay); }, 2.0));
    app.RunFor(1.0);
    // Stays empty if the overlay has no text object called "Name", and the comparison with the
    // row's player name then fails.
    std::string shownName;
    for (const auto* text :
         Nav::Overlay()->ActiveView()->gameObject().GetComponentsInChildren<engine::ui::Text>())
        if (text->gameObject().Name() == "Name") shownName = text->GetText();
    EXPECT_EQ(shownName, cell->Data()->PlayerName);
    engine::GameObject& overlay = Nav::Overlay()->ActiveView()->gameObject();
    for (engine::ui::Button* button : overlay.GetComponentsInChildren<engine::ui::Button>())
        if (button->gameObject().Name() == "OK Button")
            player.Tap(
                button->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds().Center());
    // Also catches an overlay without an "OK Button": nothing is tapped then, and this wait runs
    // out.
    ASSERT_TRUE(app.RunUntil([] { return Nav::Overlay()->ActiveView() == nullptr; }, 2.0));
}

}  // namespace
