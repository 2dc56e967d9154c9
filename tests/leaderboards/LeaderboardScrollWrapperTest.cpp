/*
 * Runs the leaderboard's scroll wrapper on a recycling list and checks the rows it builds, where
 * it scrolls, how it answers taps and flicks, and how it copies the player's row to an edge or
 * freezes. Show hands entries to the wrapper; the tests then read its data, the list's position
 * and the visible cells. Time and injected input move on only when the app steps, so the order of
 * steps and checks matters. Rows are 100 high with gaps of 10, so row i starts at 110 * i, in a
 * viewport 1000 high whose edges lie at y 1460 and y 460.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "LeaderboardListScene.h"
#include "engine/input/Input.h"
#include "leaderboards/LeaderboardProfileInfoOverlayParams.h"
#include "support/LogCapture.h"

namespace {

class LeaderboardScrollWrapperTest : public test::LeaderboardListScene {
protected:
    // The name on the row the overlay shows, empty when none is open.
    std::string OverlayName() const {
        // Each cast gives null for a null or different type, so no overlay and an overlay of
        // another kind both end in the empty name.
        const auto* view = dynamic_cast<const OverlayView*>(overlays->ActiveView());
        const auto* params =
            view ? dynamic_cast<const LeaderboardProfileInfoOverlayParams*>(view->OverlayParams.get())
                 : nullptr;
        return params ? params->Data->PlayerName : "";
    }
    void CloseOverlay() {
        if (auto* view = dynamic_cast<OverlayView*>(overlays->ActiveView())) view->CloseOverlayNow();
        app.Step();
    }
    // A quick upward flick starting at the point: the list flies down its rows.
    void Flick(glm::vec2 at, float pixelsPerFrame = 80.0f) {
        // Each pointer event gets a frame of its own, so the drag has a speed. With the default,
        // four moves of 80 carry the pointer 320 pixels, and the release comes right after the
        // last move, so the list flies on.
        engine::Input::InjectPointerDown(at);
        app.Step();
        for (int i = 0; i < 4; ++i) {
            at.y += pixelsPerFrame;
            engine::Input::InjectPointerMove(at);
            app.Step();
        }
        engine::Input::InjectPointerUp(at);
        app.Step();
    }
    // There is no copy until InitPlayerCellClone has run, hence the null check first.
    bool CloneShown() const {
        return wrapper->PlayerCellClone() && wrapper->PlayerCellClone()->gameObject().ActiveSelf();
    }
    // Needs an existing copy, so call it after InitPlayerCellClone.
    float CloneY() const { return wrapper->PlayerCellClone()->transform().Position().y; }
};

TEST_F(LeaderboardScrollWrapperTest, ZoneSlotsGoInAtTheirRanksInALeagueAndThePlayerMovesDownWithThem) {
    // Slots go in one after the other, and the second rank counts in the list that already holds
    // the first slot. Player 6 with zones 3 and 7: the slot at 3 moves the player to 7, and the
    // slot at 7 moves it on to 8. Player 5 reaches 6 and stays above the second slot. A promotion
    // rank of 10 does not fit into ten rows and gives no slot.
    const struct {
        int player;
        bool league;
        int promotion;
        int relegation;
        std::vector<int> slots;
        int playerAt;
    } cases[] = {
        {6, true, 3, 7, {3, 7}, 8},
        {5, true, 3, 7, {3, 7}, 6},
        {2, true, 3, 7, {3, 7}, 2},
        {6, true, 10, 7, {7}, 6},
        {6, true, -1, -1, {}, 6},
        {6, false, 3, 7, {}, 6},
        // Below the row count only once the promotion slot is in.
        {9, true, 3, 10, {3, 10}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << " " << c.promotion << " " << c.relegation);
        Show(Entries(10, c.player), c.player, c.league, c.promotion, c.relegation);
        ASSERT_EQ(wrapper->Data().size(), 10 + c.slots.size());
        std::vector<int> slots;
        // A null entry marks a zone slot, so the null positions are the slots.
        for (std::size_t i = 0; i < wrapper->Data().size(); ++i)
            if (!wrapper->Data()[i]) slots.push_back(static_cast<int>(i));
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(wrapper->PlayerIndex(), c.playerAt);
        EXPECT_EQ(wrapper->Data()[static_cast<std::size_t>(c.playerAt)]->PlayerId, PlayerId);
        EXPECT_EQ(shown.size(), 10u) << "the caller's rows stay as they were";
    }

    // Twelve rows, scrolled to the player at the bottom: the zone rows show their captions.
    Show(Entries(10, 6), 6, true, 3, 7);
    // Twelve rows take 12 * 100 + 11 * 10 = 1310, so the list scrolls by 310 at most. Row 1 ends
    // at 210 and row 2 at 320, which makes row 2 the first in view.
    EXPECT_EQ(list->StartRowIndex(), 2);
    EXPECT_EQ(TextOf(3, "Caption"), "PROMOTION ZONE");
    EXPECT_EQ(TextOf(7, "Caption"), "RELEGATION ZONE");
    // The player's entry was at index 6. The two slots shift its row to 8 but leave its name and
    // rank alone.
    EXPECT_EQ(TextOf(8, "Name"), "Rival7");
    EXPECT_EQ(TextOf(8, "Rank"), "7.");
    ASSERT_NE(wrapper->PlayerCellView(), nullptr);
    EXPECT_EQ(wrapper->PlayerCellView(), wrapper->GetCellAtIndex<LeaderboardPlayerCellElement>(8));

    // Without a new list the slots go into the caller's rows.
    LeaderboardScrollWrapper::Rows rows = Entries(10, 6);
    wrapper->Initialize(rowTemplate, rows, 6, true, 3, 7, false, false, false);
    EXPECT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[3], nullptr);
    EXPECT_EQ(rows[7], nullptr);
}

TEST_F(LeaderboardScrollWrapperTest, RowsNearEitherEndScrollToThatEndAndOthersToTheirPlace) {
    Show(Entries(50), 0);
    // 50 rows of 100 with gaps of 10: 5490 in all.
    const struct {
        // A middle row maps to its lower edge over the total height: row 20 ends at 20 * 110 + 100
        // = 2300. The first six rows give 0 and the last five give 1.
        int row;
        float percentage;
    } cases[] = {{0, 0},  {5, 0}, {6, 760.0f / 5490}, {20, 2300.0f / 5490}, {44, 4940.0f / 5490},
                 {45, 1}, {49, 1}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(wrapper->IndexToPercentage(c.row), c.percentage) << c.row;

    for (const int player : {0, 3, 5}) {
        Show(Entries(50, player), player);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), 0) << player;
    }
    for (const int player : {45, 49}) {
        Show(Entries(50, player), player);
        EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1) << player;
        EXPECT_EQ(list->EndRowIndex(), 49);
    }
    Show(Entries(50, 20), 20);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 2300.0f / 5490);
    // The range is 5490 - 1000 = 4490, so the list stands at about 1881 and shows up to 2881. Row
    // 20, from 2200 to 2300, lies inside.
    EXPECT_NE(list->GetCellViewAtRow(20), nullptr);
}

TEST_F(LeaderboardScrollWrapperTest, ATapOpensTheRowsPlayerButNotWhileTheListFliesPast) {
    // 300 rows leave the flick enough length to fly on without reaching the end.
    Show(Entries(300), 0);
    Click(RowCentre(2));
    app.RunFor(0.5);
    EXPECT_EQ(OverlayName(), "Rival3");
    CloseOverlay();

    // A drag that starts on a row moves the list and opens nothing on release.
    Flick(RowCentre(1));
    EXPECT_GT(list->ScrollPosition(), 200);
    EXPECT_TRUE(wrapper->IsScrolling());
    EXPECT_EQ(OverlayName(), "");
    // A tap while it flies fast: nothing opens, and the flight goes on.
    const float before = list->ScrollPosition();
    Click({540, 960});
    app.RunFor(0.5);
    EXPECT_EQ(OverlayName(), "");
    EXPECT_GT(list->ScrollPosition(), before);

    app.RunFor(10);
    EXPECT_FALSE(wrapper->IsScrolling());
    // Two rows below the first one in view, which the top edge may cut. Names count from one, so
    // row 2 holds Rival3.
    const int row = list->StartRowIndex() + 2;
    Click(RowCentre(row));
    app.RunFor(0.5);
    EXPECT_EQ(OverlayName(), "Rival" + std::to_string(row + 1));
}

TEST_F(LeaderboardScrollWrapperTest, RowsShowRankNameScoreSizeFlagAvatarAndReward) {
    LeaderboardScrollWrapper::Rows rows = Entries(6, 1);
    const auto flag = Picture("flag");
    const auto avatar = Picture("avatar");
    const auto row = [&](int i) {
        // The entries must be of this model type for the cast to hold. The changes go in before
        // Show passes the rows on to the cells.
        return static_cast<LeaderboardEntryModelOmbra*>(rows[static_cast<std::size_t>(i)].get());
    };
    // These two scores sit on either side of the limit for the smaller font: 100000 gets size 20
    // and 99999 still gets 25.
    row(0)->PlayerScore = 100000;
    row(1)->PlayerScore = 99999;
    row(1)->FlagSprite = flag;
    row(1)->ProfilePicture = avatar;
    row(2)->PlayerName = "<b>Boss</b>\nNext line";
    Show(rows, 1);

    const struct {
        int row;
        float scoreSize;
    } sizes[] = {{0, 20}, {1, 25}, {2, 25}};
    for (const auto& c : sizes) {
        const engine::GameObject& score = Child(*list->GetCellViewAtRow(c.row), "Score");
        EXPECT_EQ(score.GetComponent<engine::ui::Text>()->FontSize(), c.scoreSize) << c.row;
    }
    EXPECT_EQ(TextOf(0, "Score"), "100k");
    // The opening bracket of a tag is escaped, which is enough to keep it from working as markup,
    // and the line break becomes a space so the name stays on one line.
    EXPECT_EQ(TextOf(2, "Name"), "&lt;b>Boss&lt;/b> Next line");
    EXPECT_EQ(TextOf(1, "Rank"), "2.");

    const auto* own = wrapper->GetCellAtIndex<LeaderboardPlayerCellElement>(1);
    EXPECT_TRUE(own->IsPlayer());
    EXPECT_EQ(own->Background()->GetSprite(), ownBackground);
    EXPECT_EQ(list->GetCellViewAtRow(0)->GetComponent<engine::ui::Image>()->GetSprite(), othersBackground);
    EXPECT_EQ(Child(*own, "Flag").GetComponent<engine::ui::Image>()->GetSprite(), flag);
    EXPECT_EQ(Child(*own, "Avatar").GetComponent<engine::ui::Image>()->GetSprite(), avatar);

    // The first three ranks earn coins; the others say they earn none.
    EXPECT_EQ(TextOf(1, "RewardText"), "70");
    EXPECT_TRUE(Child(*own, "Reward").ActiveSelf());
    EXPECT_FALSE(Child(*own, "NotRewarded").ActiveSelf());
    // Row 4 holds rank 5, past the three ranks that earn coins.
    const auto* unrewarded = list->GetCellViewAtRow(4);
    EXPECT_FALSE(Child(*unrewarded, "Reward").ActiveSelf());
    EXPECT_TRUE(Child(*unrewarded, "NotRewarded").ActiveSelf());

    // An empty slot given to a row keeps its look.
    test::LogCapture log;
    // Index 3 turns up in the message, while the cell goes on showing rank 2 from its earlier
    // data.
    const_cast<LeaderboardPlayerCellElement*>(own)->SetData(*wrapper, nullptr, 3);
    EXPECT_TRUE(log.Contains("<color=yellow>Leaderboard entry data null. Index = 3</color>"));
    EXPECT_EQ(TextOf(1, "Rank"), "2.");
}

TEST_F(LeaderboardScrollWrapperTest, TheCopyOfThePlayersRowHoldsAnEdgeOnlyAfterItsDelayAndWhileSnapping) {
    Show(Entries(50, 3), 3);
    wrapper->InitPlayerCellClone();
    ASSERT_NE(wrapper->PlayerCellClone(), nullptr);
    EXPECT_FALSE(CloneShown());
    // Row 3's middle on the viewport's top edge (y 1460): past where the copy stands at the top.
    list->SetScrollPosition(380);
    // 0.28 s and then 0.06 s make 0.34 s, so the two checks lie on either side of the 0.3 s delay.
    app.RunFor(0.28);
    EXPECT_FALSE(CloneShown()) << "still within 0.3 s of the redraw";
    app.RunFor(0.06);
    EXPECT_TRUE(CloneShown());
    // The copy's middle is half a row inside the edge, so the whole copy fits in the viewport.
    EXPECT_FLOAT_EQ(CloneY(), 1460 - 50);
    EXPECT_EQ(mask->GetSprite(), topMask);
    EXPECT_EQ(TextOf(3, "Name"), "Rival4");

    // Row 3 is back in full view, and the copy goes within one step; the delay applies to showing
    // it, not to hiding it.
    list->SetScrollPosition(0);
    app.Step();
    EXPECT_FALSE(CloneShown());
    EXPECT_EQ(mask->GetSprite(), defaultMask);

    // The row low down, half under the bottom edge.
    Show(Entries(50, 20), 20);
    wrapper->InitPlayerCellClone();
    // Row 20's middle is at 20 * 110 + 50 = 2250; taking off the viewport's 1000 puts it on the
    // bottom edge.
    list->SetScrollPosition(20 * 110 + 50 - 1000);
    app.RunFor(0.4);
    EXPECT_TRUE(CloneShown());
    EXPECT_FLOAT_EQ(CloneY(), 460 + 50);
    EXPECT_EQ(mask->GetSprite(), bottomMask);

    wrapper->SetSnappingEnabled(false);
    EXPECT_FALSE(CloneShown());
    // Longer than the delay, so a copy that was merely waiting would have come back by now.
    app.RunFor(0.4);
    EXPECT_FALSE(CloneShown());
}

TEST_F(LeaderboardScrollWrapperTest, TenThousandRowsKeepOnlyTheVisibleCellsAndScrollingGrowsNothing) {
    Show(Entries(10000, 5000), 5000);
    // With 110 from one row to the next, a viewport of 1000 touches ten rows at most, so 11 leaves
    // one cell to spare.
    EXPECT_LE(list->CellCount(), 11);
    EXPECT_NE(wrapper->PlayerCellView(), nullptr);
    wrapper->InitPlayerCellClone();
    // The number of transforms stands for the objects made: a cell created for each scrolled row
    // would raise it.
    const auto objects = [&] {
        return app.GetScene().FindObjectsOfType<engine::ui::RectTransform>(true).size();
    };
    std::size_t afterFirstSweep = 0;
    for (int sweep = 0; sweep < 3; ++sweep) {
        // A hundredth of the list is about 100 rows, so each jump puts wholly different rows in
        // view and the cells have to be reused.
        for (float position = 0.0f; position <= 1.0f; position += 0.01f) {
            list->SetNormalizedScrollPosition(position);
            app.Step();
            ASSERT_LE(list->ActiveCellCount(), 11);
        }
        Flick({540, 700}, 150);
        app.RunFor(2);
        // The first sweep may still create cells, so the count after it is the one the later
        // sweeps must keep.
        if (sweep == 0) afterFirstSweep = objects();
    }
    EXPECT_LE(list->CellCount(), 11);
    EXPECT_EQ(objects(), afterFirstSweep) << "the same cells serve every sweep";
}

TEST_F(LeaderboardScrollWrapperTest, AFreezeKeepsTheShownRowsInPlaceOutOfTheLayoutUntilItEnds) {
    Show(Entries(50), 0);
    std::vector<bool> raised;
    // Declared after the vector, so it is destroyed before the vector its handler writes to.
    const engine::Subscription watch(wrapper->Enabled, [&](bool on) { raised.push_back(on); });
    wrapper->Enable(false);
    EXPECT_TRUE(raised.empty()) << "a freeze begins one fixed step later";
    app.Step();
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    EXPECT_FALSE(scroll->Enabled());
    EXPECT_FALSE(list->Enabled());
    auto* third = list->GetCellViewAtRow(2);
    EXPECT_TRUE(third->GetComponent<engine::ui::LayoutElement>()->IgnoreLayout());
    const glm::vec2 place = RowCentre(2);
    app.Step();
    EXPECT_FALSE(wrapper->SnappingEnabled());

    // Rows moved by hand stay; drags do nothing.
    third->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -600});
    Flick({540, 800});
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    EXPECT_NE(RowCentre(2), place);

    // Ending a freeze takes effect within the call, unlike beginning one; snapping alone returns a
    // step later.
    wrapper->Enable(true);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_TRUE(scroll->Enabled() && list->Enabled());
    EXPECT_FALSE(third->GetComponent<engine::ui::LayoutElement>()->IgnoreLayout());
    EXPECT_EQ(RowCentre(2), place) << "back in the layout";
    app.Step();
    EXPECT_TRUE(wrapper->SnappingEnabled());
}

}  // namespace
