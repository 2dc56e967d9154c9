/*
 * Drags a leaderboard list with the mouse in a real window and checks from its scroll position,
 * frame by frame, that it follows the pointer and coasts on after the release. The fixture brings
 * the game to that list in a fixed order: load the scene, wait for the main menu, feed the rows,
 * then click over to the page and take the list of its first tab.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowSession.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "leaderboards/LeaderboardCarouselElement.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardFeed.h"
#include "leaderboards/LeaderboardScrollWrapper.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/ContentTypes.h"
#include "navigation/NewCarouselSlider.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"

namespace {

engine::ScreenRect BoundsOf(const engine::Component& component) {
    return component.gameObject().GetComponent<engine::ui::RectTransform>()->ScreenBounds();
}

// The game in a real window, its controller given a league of 500 as the server would give it, and
// the main menu clicked over to the leaderboard page by a player who has chosen a name.
class WindowLeaderboard : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
        platform::Preferences::SetString("settings", "{}");
        std::string error;
        ASSERT_TRUE(session.Open(error)) << error;
        GameScene::Load(session.GetEngine());
        // The feed and the slider lookup below need the controller initialised and the main menu
        // up, so frames run until both hold or ten seconds pass.
        ASSERT_TRUE(session.RunUntil(
            [] {
                return GameController::IsInitialized &&
                       GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
            },
            10.0));
        PlayerData::SetChangedProfileNameOnce(true);
        test::Feed(*LeaderboardControllerOmbra::Instance(),
                   {{.id = 2, .mode = 2, .rows = 500, .playerAt = 250}});
        auto* slider = session.GetEngine().GetScene().FindObjectOfType<NewCarouselSlider>();
        CarouselPage* page = slider->LeaderboardPage();
        ASSERT_TRUE(session.RunUntil([&] { return page->gameObject().ActiveInHierarchy(); }, 2.0));
        session.RunFor(1.0);
        // The click goes to the button's place on the screen, so its bounds are read only once the
        // page is active and a further second has run.
        session.Click(BoundsOf(*page->pageButton).Center());
        ASSERT_TRUE(session.RunUntil([&] { return slider->IsActivePage(page); }, 5.0));
        session.RunFor(1.0);
        const auto* board = page->gameObject().GetComponent<LeaderboardCarouselElement>();
        ASSERT_FALSE(board->Tabs().Elements().empty());
        list = board->Tabs().Elements()[0]->Scroller()->ListView();
    }

    WindowSession session;
    engine::ui::RecyclingListView* list = nullptr;
};

TEST_F(WindowLeaderboard, AMouseDragScrollsTheListEvenlyAndItFliesOnSlowingDown) {
    const engine::ScreenRect view = BoundsOf(*list);
    // Starting 30% up from the bottom edge leaves room for the upward drag of 120.
    const glm::vec2 start{view.x + view.width / 2, view.y + view.height * 0.3f};
    const float before = list->ScrollPosition();
    session.Press(start);
    session.Step();
    std::vector<float> positions;
    for (int i = 1; i <= 10; ++i) {
        // Offsets count from the start, not from the last move, so the pointer rises 12 a frame
        // and ends 120 up.
        session.Move(start + glm::vec2(0, 12.0f * i));
        session.Step();
        positions.push_back(list->ScrollPosition());
    }
    session.Release(start + glm::vec2(0, 120));
    for (int i = 0; i < 30; ++i) {
        session.Step();
        positions.push_back(list->ScrollPosition());
    }
    // The rows follow the mouse up, then fly on; never a step back, never a jump.
    EXPECT_GT(positions[9], before + 100);
    EXPECT_GT(positions.back(), positions[9]);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        EXPECT_GE(positions[i], positions[i - 1] - 0.01f) << "frame " << i;
        // Five times the pointer's 12 a frame: a faster fling passes, a leap does not.
        EXPECT_LT(positions[i] - positions[i - 1], 60.0f) << "frame " << i;
    }
    // Of the 500 rows only a few may have live cells, as the list reuses them.
    EXPECT_LE(list->ActiveCellCount(), 12);
}

}  // namespace
