/*
 * Plays the climb of the player's row in the league list, from the old rank to the new one, and
 * checks positions, order and ranks along the way. Set takes the league in its new order, Animate
 * shows the old order first and starts a coroutine, and the rows between the two places make room
 * before the list is drawn in the new order. When the old row is off screen, a stand-alone row
 * moves in its place. Null entries in the data are zone rows, which take up an index but have no
 * rank.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeaderboardListScene.h"
#include "core/CoroutineController.h"
#include "core/OstLog.h"
#include "engine/Scene.h"
#include "leaderboards/LeaderboardPlayerCellElement.h"
#include "leaderboards/LeaderboardProgressElement.h"
#include "support/LogCapture.h"

namespace {

constexpr float kStep = 110.0f;  // a row and the gap under it

// The league list of the list scene with the climb on it, its stand-alone row entering from marks
// above and below the list.
class LeaderboardProgressElementTest : public test::LeaderboardListScene {
protected:
    LeaderboardProgressElementTest() {
        // Made from the same template as the list's rows and given their size, 600 by 100, so it
        // can pass for one of them. It stays hidden until a climb needs it.
        engine::GameObject& dummyObject =
            app.GetScene().Instantiate(rowTemplate.objectTemplate, &Root().transform());
        engine::ui::RectTransform::Ensure(dummyObject).SetSizeDelta({600, 100});
        dummyObject.SetActive(false);
        dummy = dummyObject.GetComponent<LeaderboardPlayerCellElement>();
        element = &Box("Progress", Root(), {0, 0}, {10, 10}).AddComponent<LeaderboardProgressElement>();
        // The list reaches 500 from the centre and half a row is 50, so a row centred on a mark at
        // 600 lies wholly outside the list, 50 clear of its edge.
        element->SetSceneValues({.scroller = wrapper,
                                 .cellElement = &rowTemplate,
                                 .dummyPlayerCellElement = dummy,
                                 .dummyCellDefaultPositionUp = &Box("Up Mark", Root(), {0, 600}, {1, 1}),
                                 .dummyCellDefaultPositionDown = &Box("Down Mark", Root(), {0, -600}, {1, 1}),
                                 .remainingTimeText = nullptr,
                                 .delay = 0.1f,
                                 .scaleAmount = glm::vec3(1.1f),
                                 .scaleDuration = 0.1f,
                                 .scaleEase = engine::Ease::Linear,
                                 .movementDuration = 0.4f,
                                 .movementEase = engine::Ease::Linear});
        app.Step();
        // A static switch that outlives the fixture, so the destructor turns it off again for the
        // tests that follow.
        OstLog::IsDebugModeOn = true;
    }
    ~LeaderboardProgressElementTest() override { OstLog::IsDebugModeOn = false; }

    // A league of the count's rows in their new order, the player at the new index.
    static LeaderboardParams League(int count, int playerIndex, int previousRank, int promotion,
                                    int relegation, std::uint32_t level = 2) {
        LeaderboardParams params;
        params.LeagueLevel = level;
        // Entries ranks rows by position, so playerIndex 3 carries the new rank 4; the old rank is
        // kept in PlayerPreviousRank alone.
        params.LeaderboardEntryData = Entries(count, playerIndex);
        params.PlayerIndex = playerIndex;
        params.PlayerPreviousRank = previousRank;
        params.PromotionRank = promotion;
        params.RelegationRank = relegation;
        return params;
    }

    // World heights of the rows on screen, by row.
    std::map<int, float> RowHeights() const {
        std::map<int, float> heights;
        // Zone rows count as rows here. A negative start index ends the loop at once and gives an
        // empty map.
        for (int row = list->StartRowIndex(); row >= 0 && row <= list->EndRowIndex(); ++row)
            if (engine::ui::RecyclingListCell* cell = list->GetCellViewAtRow(row))
                heights[row] = cell->transform().Position().y;
        return heights;
    }
    // Player ids in list order, -1 for a zone row.
    static std::vector<long long> Ids(const LeaderboardScrollWrapper::Rows& rows) {
        std::vector<long long> ids;
        for (const auto& row : rows) ids.push_back(row ? row->PlayerId : -1);
        return ids;
    }
    static std::vector<std::uint32_t> Ranks(const LeaderboardScrollWrapper::Rows& rows) {
        std::vector<std::uint32_t> ranks;
        for (const auto& row : rows)
            if (row) ranks.push_back(row->PlayerRank);
        return ranks;
    }
    bool Animating() const {
        return CoroutineController::IsCoroutineRunning(LeaderboardProgressElement::AnimationCoroutineKey);
    }

    test::LogCapture log;
    LeaderboardPlayerCellElement* dummy = nullptr;
    LeaderboardProgressElement* element = nullptr;
};

TEST_F(LeaderboardProgressElementTest, AClimbFromSevenToFourAcrossAZoneRowMovesEachRowItsDistance) {
    const LeaderboardParams league = League(10, 3, 7, 5, 8);
    const std::vector<long long> newOrder = Ids(league.LeaderboardEntryData);
    element->Set(league);
    element->Animate();

    // The old order: the player sixth of the entries, at row 7 behind the promotion row at 5.
    ASSERT_TRUE(app.RunUntil([&] { return Animating(); }, 1.0));
    // Rank 7 is entry index 6, and the promotion row at 5 pushes it to 7. The new rank 4 is index
    // 3, ahead of both zone rows, so nothing is added.
    EXPECT_EQ(element->PlayerPreviousIndex(), 7);
    EXPECT_EQ(element->PlayerNewIndex(), 3);
    EXPECT_EQ(TextOf(7, "Rank"), "7.");
    EXPECT_EQ(wrapper->Data()[5], nullptr);
    EXPECT_EQ(wrapper->Data()[8], nullptr);
    const std::map<int, float> before = RowHeights();
    ASSERT_TRUE(before.contains(7) && before.contains(3));
    // The cell itself is held, since it travels up to row 3's place while the list still has it
    // under index 7.
    engine::ui::RecyclingListCell* player = list->GetCellViewAtRow(7);

    // Moved: the player's row to row 3's place, rows 3 and 6 down one row, row 4 down two over the
    // zone row, which stays; the others stand still.
    ASSERT_TRUE(
        app.RunUntil([&] { return std::abs(player->transform().Position().y - before.at(3)) < 0.01f; }, 3.0));
    EXPECT_GT(player->transform().LocalScale().x, 1.0f) << "still lifted";
    const std::map<int, float> moved = RowHeights();
    const std::map<int, float> expectedDrop{{3, kStep}, {4, 2 * kStep}, {6, kStep}};
    for (const auto& [row, height] : before) {
        if (row == 7) continue;
        // Heights grow upward, so a drop is the height before minus the height now. Old row 4 ends
        // in the place of row 6, since 5 belongs to the zone row: two steps, 220 pixels.
        const float drop = expectedDrop.contains(row) ? expectedDrop.at(row) : 0.0f;
        EXPECT_NEAR(before.at(row) - moved.at(row), drop, 0.01f) << "row " << row;
    }

    // Set down and redrawn in the new order with the new ranks, the zone rows at their places.
    ASSERT_TRUE(app.RunUntil([&] { return !Animating(); }, 3.0));
    std::vector<long long> expected = newOrder;
    // The order of the inserts matters: 5 goes first, so that 8 is counted with that zone row
    // already in the list. The other way round, the second zone would end at 9.
    expected.insert(expected.begin() + 5, -1);
    expected.insert(expected.begin() + 8, -1);
    EXPECT_EQ(Ids(wrapper->Data()), expected);
    EXPECT_EQ(Ranks(wrapper->Data()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(TextOf(3, "Rank"), "4.");
    // The same text as before the climb, but now another player's row: index 7 less the one zone
    // row before it is entry 6, which has rank 7.
    EXPECT_EQ(TextOf(7, "Rank"), "7.");
    EXPECT_TRUE(list->Enabled() && scroll->Enabled()) << "the list is no longer frozen";
    const std::map<int, float> after = RowHeights();
    for (const auto& [row, height] : before) EXPECT_NEAR(after.at(row), height, 0.01f) << "row " << row;
    EXPECT_TRUE(log.Contains("Leaderboard Progress Popup animation completed"));
}

TEST_F(LeaderboardProgressElementTest, ASecondStartIsRefusedAndTheClimbEndsOnce) {
    element->Set(League(10, 3, 7, 5, 8));
    element->Animate();
    ASSERT_TRUE(app.RunUntil([&] { return Animating(); }, 1.0));
    const std::vector<long long> oldOrder = Ids(wrapper->Data());
    element->Animate();
    EXPECT_TRUE(log.Contains("not started again"));
    EXPECT_EQ(Ids(wrapper->Data()), oldOrder);
    ASSERT_TRUE(app.RunUntil([&] { return !Animating(); }, 3.0));
    // Runs on past the end, so that a second climb, had one been queued, would have time to log
    // its own completion.
    app.RunFor(1.0);
    int completed = 0;
    for (const engine::LogEntry& entry : log.Entries())
        completed += entry.text.find("animation completed") != std::string::npos;
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Ranks(wrapper->Data()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LeaderboardProgressElementTest, AnOldRowOffScreenIsPlayedByTheStandAloneRowFromBelow) {
    // Rank 20 to rank 2 in the lowest league: only the promotion row, at 5.
    const LeaderboardParams league = League(25, 1, 20, 5, 15, 1);
    element->Set(league);
    element->Animate();
    ASSERT_TRUE(app.RunUntil([&] { return Animating(); }, 1.0));
    // Rank 20 is entry index 19, plus one for the promotion row at 5.
    EXPECT_EQ(element->PlayerPreviousIndex(), 20);
    EXPECT_EQ(list->GetCellViewAtRow(20), nullptr) << "off screen";
    ASSERT_EQ(wrapper->Data().size(), 26u) << "no relegation row in the lowest league";
    const float target = list->GetCellViewAtRow(1)->transform().Position().y;
    ASSERT_TRUE(app.RunUntil([&] { return dummy->gameObject().ActiveSelf(); }, 1.0));
    // A probe box at the Down Mark's coordinates gives the world height to compare with.
    EXPECT_NEAR(dummy->transform().Position().y,
                Box("Probe", Root(), {0, -600}, {1, 1}).transform().Position().y, 0.01f);
    EXPECT_EQ(dummy->Data()->PlayerId, PlayerId);
    EXPECT_EQ(dummy->Data()->PlayerRank, 20u);
    ASSERT_TRUE(
        app.RunUntil([&] { return std::abs(dummy->transform().Position().y - target) < 0.01f; }, 3.0));
    ASSERT_TRUE(app.RunUntil([&] { return !Animating(); }, 3.0));
    EXPECT_FALSE(dummy->gameObject().ActiveSelf());
    EXPECT_EQ(wrapper->Data()[1]->PlayerId, PlayerId);
    EXPECT_EQ(wrapper->Data()[1]->PlayerRank, 2u);
    EXPECT_EQ(wrapper->Data()[5], nullptr);
}

TEST_F(LeaderboardProgressElementTest, TheZoneSlotsAClimbPushedAsideGoBack) {
    // Zones at 3 and 7 over ten entries; the player climbs from list index 10 to 1.
    LeaderboardParams league = League(10, 8, 0, 3, 7);
    league.LeaderboardEntryData.insert(league.LeaderboardEntryData.begin() + 3, nullptr);
    league.LeaderboardEntryData.insert(league.LeaderboardEntryData.begin() + 7, nullptr);
    // Animate is not used here; the two steps are called directly on the data. The player's entry
    // 8 stands at index 10 once both zone rows are in front of it.
    element->Set(league);
    const auto zones = [&] {
        std::vector<int> at;
        for (int i = 0; i < static_cast<int>(element->LeaderboardData().size()); ++i)
            if (!element->LeaderboardData()[static_cast<std::size_t>(i)]) at.push_back(i);
        return at;
    };
    // Taking the player out at 10 and putting it in at 1 shifts everything from 1 to 9 down by
    // one, so the zones go from 3 and 7 to 4 and 8.
    element->SwapPlayerRank(10, 1);
    EXPECT_EQ(zones(), (std::vector<int>{4, 8}));
    EXPECT_EQ(element->LeaderboardData()[1]->PlayerId, PlayerId);
    element->SwapPromotionAreas(1, 10);
    EXPECT_EQ(zones(), (std::vector<int>{3, 7}));
    // The player came in with rank 9, so a move alone would leave 1, 9, 2 and so on; this order
    // needs the ranks renumbered by position.
    EXPECT_EQ(Ranks(element->LeaderboardData()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LeaderboardProgressElementTest, ClosingMidClimbStopsItAndHandsTheListBackInTheNewOrder) {
    const LeaderboardParams league = League(10, 3, 7, 5, 8);
    element->Set(league);
    element->Animate();
    ASSERT_TRUE(app.RunUntil([&] { return Animating(); }, 1.0));
    // Less than the 0.4 seconds the movement alone takes, so the climb is still under way.
    app.RunFor(0.3);
    element->gameObject().SetActive(false);
    EXPECT_FALSE(Animating());
    EXPECT_TRUE(list->Enabled() && scroll->Enabled());
    std::vector<long long> expected = Ids(league.LeaderboardEntryData);
    expected.insert(expected.begin() + 5, -1);
    expected.insert(expected.begin() + 8, -1);
    EXPECT_EQ(Ids(wrapper->Data()), expected);
    // Time enough for a whole climb, to show that the stopped one does not resume and finish.
    app.RunFor(2.0);
    EXPECT_FALSE(log.Contains("animation completed"));
}

TEST(LeaderboardProgressCountdown, ShowsDaysAndHoursThenAClock) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const auto span = [](auto duration) { return std::chrono::duration_cast<TimeSpan>(duration); };
    // 53 hours are 2 days and 5 hours; once days are shown, the 4 minutes are dropped.
    EXPECT_EQ(LeaderboardProgressElement::RemainingText(span(hours(53) + minutes(4))),
              "Remaining: 2 Days 5 Hours");
    EXPECT_EQ(LeaderboardProgressElement::RemainingText(span(hours(5) + minutes(9) + seconds(1))),
              "Remaining:  05:09:01");
    // Below an hour the hours field goes, and a time already past shows as zero rather than as a
    // negative clock.
    EXPECT_EQ(LeaderboardProgressElement::RemainingText(span(minutes(9) + seconds(1))), "Remaining:  09:01");
    EXPECT_EQ(LeaderboardProgressElement::RemainingText(span(seconds(-5))), "Remaining:  00:00");
}

}  // namespace
