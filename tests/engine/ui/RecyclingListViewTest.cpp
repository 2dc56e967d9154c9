/*
 * Drives a list that shows thousands of rows through a handful of reused cells, and checks which
 * rows have cells while it is scrolled by drags, flings and code. The list asks the delegate for
 * the row count, the heights and the filled cells; the delegate in turn takes a cell from the list
 * and notes the row in it. A changed row count takes effect through a reload, so the count is set
 * before ReloadData. Rows lie 110 pixels apart, which is the step behind most of the expected
 * numbers.
 */
#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

using namespace engine::ui;

namespace {

// Remembers each row it was filled for.
class RowCell : public RecyclingListCell {
public:
    // Kept in order of filling, so the last entry is the row the cell shows now, whatever rows it
    // served earlier.
    std::vector<int> filledFor;
};

// Rows of 100 pixels with gaps of 10.
class Rows : public IRecyclingListDelegate {
public:
    int count = 0;
    ListCellTemplate cellTemplate{{"Row",
                                   [](engine::GameObject& object) {
                                       object.AddComponent<Image>();
                                       object.AddComponent<RowCell>();
                                   }},
                                  100.0f};
    int GetNumberOfCells(RecyclingListView&) override { return count; }
    float GetCellViewSize(RecyclingListView&, int) override { return cellTemplate.height; }
    RecyclingListCell& GetCellView(RecyclingListView& list, int row) override {
        // The cast holds because the template's build function adds a RowCell to the objects made
        // from it. The cell may come back from earlier use with its old entries still in it, so
        // the row is appended.
        auto& cell = static_cast<RowCell&>(list.GetCellView(cellTemplate));
        cell.filledFor.push_back(row);
        return cell;
    }
};

// A 600 x 1000 viewport in the middle of the screen (y 460..1460): ten rows and a part show at once.
class RecyclingListViewTest : public test::UiFixture {
protected:
    RecyclingListViewTest() {
        auto& view = Box("list", Root(), {0, 0}, {600, 1000});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        // The content starts without height, since no rows are loaded yet.
        auto& content = Box("content", view, {0, 0}, {600, 0});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content.GetComponent<RectTransform>());
        scroll->SetHorizontal(false);
        scroll->SetInertia(true);
        list = &view.AddComponent<RecyclingListView>();
        list->SetSceneValues(scroll, content.GetComponent<RectTransform>());
        list->SetSpacing(10);
        list->SetDelegate(&rows);
    }

    void Load(int count, float position = 0.0f) {
        rows.count = count;
        list->ReloadData(position);
    }
    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        // A negative start index ends the loop at once and gives an empty result. Rows in the
        // range without a cell are left out, so a gap would show up in the comparison.
        for (int row = list->StartRowIndex(); row >= 0 && row <= list->EndRowIndex(); ++row)
            if (list->GetCellViewAtRow(row)) shown.push_back(row);
        return shown;
    }
    // A flick: down at the middle, a quick move over a few frames, up.
    void Fling(float pixelsPerFrame, int frames = 4) {
        glm::vec2 at{540, 960};
        engine::Input::InjectPointerDown(at);
        app.Step();
        // One move per frame spreads the drag over time, which gives the scroll a speed to fly on
        // with. The default four frames at 60 pixels drag 240 in total before the release.
        for (int i = 0; i < frames; ++i) {
            at.y += pixelsPerFrame;
            engine::Input::InjectPointerMove(at);
            app.Step();
        }
        engine::Input::InjectPointerUp(at);
        app.Step();
    }
    int ObjectCount() {
        return static_cast<int>(app.GetScene().FindObjectsOfType<RectTransform>(true).size());
    }

    Rows rows;
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
};

TEST_F(RecyclingListViewTest, OnlyTheRowsOnScreenHaveCellsAmongTenThousand) {
    Load(10000);
    EXPECT_EQ(list->TotalHeight(), 10000 * 100 + 9999 * 10);
    // Rows 0..9 start within the first 1000 pixels (row 9 at 990).
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(list->CellCount(), 10);
    const RectTransform* third = list->GetCellViewAtRow(2)->GetComponent<RectTransform>();
    // Row 2 starts 2 * 110 = 220 pixels below the viewport's top edge at 1460; bounds are measured
    // from the bottom, so the top is y plus height.
    EXPECT_FLOAT_EQ(third->ScreenBounds().y + third->ScreenBounds().height, 1460 - 220);

    // Taken while ten cells exist, so the final count may differ from it just by the cells made
    // after this point.
    const int objects = ObjectCount();
    for (const float position : {0.5f, 1.0f, 0.25f, 0.0f, 0.75f}) {
        list->SetNormalizedScrollPosition(position);
        app.Step();
        EXPECT_LE(list->ActiveCellCount(), 11) << position;
    }
    list->SetNormalizedScrollPosition(1.0f);
    // The last position is 1099990 - 1000 = 1098990. Row 9990 covers 1098900..1099000, so its last
    // 10 pixels still show at the top.
    EXPECT_EQ(list->EndRowIndex(), 9999);
    EXPECT_EQ(list->StartRowIndex(), 9990);
    // Cells are reused: no more than a screen and a row were ever made, and nothing else grew.
    EXPECT_LE(list->CellCount(), 11);
    EXPECT_EQ(ObjectCount(), objects + list->CellCount() - 10);
}

TEST_F(RecyclingListViewTest, ADragMovesTheRowsAndAFlingFliesOnSlowingDownUntilItStops) {
    Load(200);
    // Dragging up by 1290 - 960 = 330 pixels scrolls down by the same amount, exactly three rows
    // of 110.
    engine::Input::InjectPointerDown({540, 960});
    engine::Input::InjectPointerMove({540, 1290});
    app.Step();
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 330);
    EXPECT_EQ(list->StartRowIndex(), 3);
    EXPECT_TRUE(list->IsScrolling());
    // Held still before the release: no flight.
    app.Step(20);
    // The frames spent without movement let the drag's speed run out, so the release leaves the
    // position at 330.
    engine::Input::InjectPointerUp({540, 1290});
    app.Step();
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 330);

    Fling(60);
    // Position and speed are read right after the release, as the baseline for the flight that the
    // next ten frames continue.
    const float released = list->ScrollPosition();
    const float speed = list->LinearVelocity();
    EXPECT_GT(speed, 1500);
    app.Step(10);
    EXPECT_GT(list->ScrollPosition(), released + 200);
    EXPECT_LT(list->LinearVelocity(), speed);
    EXPECT_TRUE(list->IsScrolling());
    app.RunFor(5);
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(list->LinearVelocity(), 0);
    // The cells followed the flight.
    EXPECT_EQ(list->StartRowIndex(), static_cast<int>(list->ScrollPosition() / 110));

    // A fling towards the top stops at the first row.
    Fling(-400, 6);
    // The drag alone asks for 6 * 400 = 2400 pixels towards the top, so the result also shows that
    // the position does not stay below zero.
    app.RunFor(5);
    EXPECT_NEAR(list->ScrollPosition(), 0, 0.01);
    EXPECT_EQ(list->StartRowIndex(), 0);
}

TEST_F(RecyclingListViewTest, ScrollsByCodeAndReloadsAtAPosition) {
    Load(50);
    // 50 rows: 5490 pixels, 4490 of them past the viewport.
    EXPECT_FLOAT_EQ(list->ScrollSize(), 4490);
    list->SetScrollPosition(2200);
    EXPECT_EQ(list->StartRowIndex(), 20);
    // Far beyond the end, so the position is held at the scroll size of 4490.
    list->SetScrollPosition(99999);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
    EXPECT_EQ(list->EndRowIndex(), 49);

    // Five rows take 5 * 100 + 4 * 10 = 540 pixels, less than the viewport's 1000. There is
    // nothing to scroll, and the requested half-way position becomes 0.
    rows.count = 5;
    list->ReloadData(0.5f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0) << "five rows fit";
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    const auto& refilled = static_cast<RowCell*>(list->GetCellViewAtRow(0))->filledFor;
    EXPECT_EQ(refilled.back(), 0) << "a reload fills every shown row again";

    list->ClearAll();
    EXPECT_EQ(list->ActiveCellCount(), 0);
    EXPECT_EQ(list->GetCellViewAtRow(0), nullptr);
    // The ten cells date from the fifty-row load; the reload with five rows kept the spare ones
    // too.
    EXPECT_EQ(list->CellCount(), 10) << "given back, not destroyed";
}

TEST_F(RecyclingListViewTest, WithSnappingAFlightComesToRestWithARowOnTheTopEdge) {
    list->SetSnapping(true, 200, 0.2f);
    Load(200);
    // The flings follow one another without a reset, so each starts from the row top where the
    // last came to rest; the negative one goes back up.
    for (const float pixelsPerFrame : {45.0f, 70.0f, -30.0f}) {
        Fling(pixelsPerFrame);
        app.RunFor(5);
        EXPECT_FALSE(list->IsScrolling()) << pixelsPerFrame;
        EXPECT_NEAR(std::fmod(list->ScrollPosition(), 110.0f), 0.0f, 0.01f) << list->ScrollPosition();
    }
    // 160 lies between the row tops 110 and 220, 50 from the first and 60 from the second.
    list->SetScrollPosition(160);
    list->Snap();
    app.RunFor(1);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 110) << "the nearer row top";
}

}  // namespace
