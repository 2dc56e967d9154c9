#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenePlayer.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardFeed.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardProgressElement.h"
#include "leaderboards/LeaderboardProgressPopupParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"

namespace {

// The game scene offline on its main menu, its controller given a league of forty with the player
// eleventh.
class LeaguePopupScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.Start());
        test::Feed(*LeaderboardControllerOmbra::Instance(),
                   {{.id = 2, .mode = 2, .level = 3, .rows = 40, .playerAt = 10}});
    }
    // The league as the controller queues it after a climb from the previous rank.
    static LeaderboardParams ClimbedFrom(int previousRank) {
        const auto built = LeaderboardControllerOmbra::Instance()->GetLeaderboardParams({2});
        LeaderboardParams league = *built->front();
        league.PlayerPreviousRank = previousRank;
        return league;
    }
    // The player's row lifted above its size, the list's own or the climbing row.
    bool PlayerRowLifted() {
        for (LeaderboardPlayerCellElement* cell :
             app.GetScene().FindObjectsOfType<LeaderboardPlayerCellElement>())
            if (cell->Data() && cell->Data()->PlayerId == OstGm::PlayerId() &&
                cell->transform().LocalScale().x > 1.01f)
                return true;
        return false;
    }
    static bool ProgressShown() {
        return Nav::Popup()->CompareActiveContentType(ContentTypes::LeaderboardProgressPopup);
    }

    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

struct ClimbCase {
    int previousRank;
    const char* climbingRowShown;
};

TEST_F(LeaguePopupScreensTest, AClimbPlaysOnThePopupWhichClosesItselfASecondAfter) {
    // From a row on screen the list's own row climbs; from the bottom of the league the climbing row
    // enters from below.
    for (const ClimbCase& climb : {ClimbCase{14, "no"}, ClimbCase{40, "yes"}}) {
        SCOPED_TRACE(climb.previousRank);
        Nav::Popup()->Register(
            std::make_shared<LeaderboardProgressPopupParams>(ClimbedFrom(climb.previousRank)));
        ASSERT_TRUE(app.RunUntil([&] { return ProgressShown(); }, 2.0));
        auto* element = app.GetScene().FindObjectOfType<LeaderboardProgressElement>();
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(app.RunUntil([&] { return element->IsAnimating(); }, 2.0));
        bool climbingRowSeen = false;
        ASSERT_TRUE(app.RunUntil(
            [&] {
                for (LeaderboardPlayerCellElement* row :
                     app.GetScene().FindObjectsOfType<LeaderboardPlayerCellElement>())
                    climbingRowSeen |= row->gameObject().Name() == "Climbing Row";
                return PlayerRowLifted();
            },
            2.0));
        ASSERT_TRUE(app.RunUntil([&] { return !element->IsAnimating(); }, 4.0));
        EXPECT_EQ(climbingRowSeen ? "yes" : "no", std::string(climb.climbingRowShown));

        // The new order with the new ranks, zone rows back at their places.
        const auto& rows = element->LeaderboardData();
        const auto& own = rows[static_cast<std::size_t>(element->PlayerNewIndex())];
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->PlayerId, OstGm::PlayerId());
        EXPECT_EQ(own->PlayerRank, 11u);
        EXPECT_FALSE(PlayerRowLifted()) << "set down";

        app.RunFor(0.6);
        EXPECT_TRUE(ProgressShown()) << "still up a moment after the climb";
        ASSERT_TRUE(app.RunUntil([&] { return Nav::Popup()->ActivePopupView() == nullptr; }, 2.0));
    }
}

}  // namespace
