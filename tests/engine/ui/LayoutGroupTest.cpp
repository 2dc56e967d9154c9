/*
 * Checks where layout groups put their children and how large they make them. Children are built
 * with known sizes, a rebuild is forced or a frame is stepped, and each child's rectangle is then
 * measured from its group's top-left corner and compared with worked-out numbers. Rows and columns
 * share one parameterized test; the others cover children left out of a layout and a grid with a
 * short last row.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine::ui;

namespace {

// Left and top from the group's top-left corner, then the size.
struct Placed {
    float left, top, width, height;
};

struct LayoutCase {
    const char* name;
    bool vertical;
    bool control;
    bool expand;
    engine::TextAnchor alignment;
    float width;
    std::vector<Placed> expected;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// World y grows upwards, so the top offset is the group's top minus the child's. Corner 0 is the
// bottom left, 1 the bottom right and 3 the top left.
Placed PlacedIn(const RectTransform& group, const RectTransform& child) {
    const auto g = group.WorldCorners();
    const auto c = child.WorldCorners();
    return {c[0].x - g[3].x, g[3].y - c[3].y, c[1].x - c[0].x, c[3].y - c[0].y};
}

}  // namespace

class LayoutRebuild : public test::UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Three children: minimum 50 x 20, preferred 100k x 40 (k = 1, 2, 3), own size 100 x 40; padding
// left 10, right 20, top 5, bottom 15; spacing 10; the group is 200 high.
TEST_P(LayoutRebuild, PlacesAndSizesChildren) {
    const LayoutCase& c = GetParam();
    auto& object = Box("group", Root(), {0, 0}, {c.width, 200});
    // The two branches have different types, so one is cast to the shared base to let the
    // conditional yield a reference to it. Just the chosen group is added to the object.
    LayoutGroup& group = c.vertical ? static_cast<LayoutGroup&>(object.AddComponent<VerticalLayoutGroup>())
                                    : object.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({10, 20, 5, 15});
    // In a column, padding leaves 180 of the height and two gaps leave 160. Expanding gives each
    // child 160 / 3 = 53.333. Keeping their own 40 each, the children and gaps take 140; half of
    // the 40 left over plus the top padding of 5 puts the first at 25, and across, 10 + (970 -
    // 100) / 2 = 445.
    group.SetSpacing(10);
    group.SetChildAlignment(c.alignment);
    group.SetChildControlWidth(c.control);
    group.SetChildControlHeight(c.control);
    group.SetChildForceExpandWidth(c.expand);
    group.SetChildForceExpandHeight(c.expand);
    std::vector<RectTransform*> children;
    for (int k = 1; k <= 3; ++k) {
        auto& child = Box("child", object, {0, 0}, {100, 40});
        auto& element = child.AddComponent<LayoutElement>();
        element.SetMinWidth(50);
        element.SetMinHeight(20);
        element.SetPreferredWidth(100.0f * k);
        element.SetPreferredHeight(40);
        children.push_back(child.GetComponent<RectTransform>());
    }

    // Lays the group out now, so the rectangles can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*object.GetComponent<RectTransform>());

    for (size_t i = 0; i < children.size(); ++i) {
        const Placed got = PlacedIn(*object.GetComponent<RectTransform>(), *children[i]);
        const Placed& want = c.expected[i];
        EXPECT_NEAR(got.left, want.left, 0.01) << "child " << i;
        EXPECT_NEAR(got.top, want.top, 0.01) << "child " << i;
        EXPECT_NEAR(got.width, want.width, 0.01) << "child " << i;
        EXPECT_NEAR(got.height, want.height, 0.01) << "child " << i;
    }
}

// In a row 1000 wide, padding and gaps leave 950 for preferred widths of 600 in total. Expanding
// shares the other 350 equally, so the first child gets 100 + 116.667. At 400 wide just 350 is
// left, between the minimum total of 150 and the 600 preferred, so each child goes (350 - 150) /
// 450 = 0.444 of the way from its minimum to its preferred width: the first gets 50 + 0.444 * 50 =
// 72.222.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutRebuild,
    ::testing::Values(
        LayoutCase{"RowAtPreferredSizes",
                   false,
                   true,
                   false,
                   engine::TextAnchor::UpperLeft,
                   1000,
                   {{10, 5, 100, 40}, {120, 5, 200, 40}, {330, 5, 300, 40}}},
        LayoutCase{"RowSharingTheSurplus",
                   false,
                   true,
                   true,
                   engine::TextAnchor::UpperLeft,
                   1000,
                   {{10, 5, 216.667f, 180}, {236.667f, 5, 316.667f, 180}, {563.333f, 5, 416.667f, 180}}},
        LayoutCase{"RowShrinkingTowardsMinimum",
                   false,
                   true,
                   false,
                   engine::TextAnchor::UpperLeft,
                   400,
                   {{10, 5, 72.222f, 40}, {92.222f, 5, 116.667f, 40}, {218.889f, 5, 161.111f, 40}}},
        LayoutCase{"ColumnOfOwnSizesCentred",
                   true,
                   false,
                   false,
                   engine::TextAnchor::MiddleCenter,
                   1000,
                   {{445, 25, 100, 40}, {445, 75, 100, 40}, {445, 125, 100, 40}}},
        LayoutCase{"ColumnExpanding",
                   true,
                   true,
                   true,
                   engine::TextAnchor::UpperLeft,
                   1000,
                   {{10, 5, 970, 53.333f}, {10, 68.333f, 970, 53.333f}, {10, 131.667f, 970, 53.333f}}}),
    [](const auto& info) { return std::string(info.param.name); });

class LayoutTest : public test::UiFixture {};

TEST_F(LayoutTest, TheCanvasReappliesLayoutsEachFrameAndSkipsInactiveOrIgnoredChildren) {
    auto& row = Box("row", Root(), {0, 0}, {1000, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // Otherwise the spare width of the row would be shared out and the offsets below would not be
    // plain sums of preferred widths.
    group.SetChildForceExpandWidth(false);
    std::vector<LayoutElement*> elements;
    for (int i = 0; i < 3; ++i) {
        elements.push_back(&Box("cell", row, {0, 0}, {10, 10}).AddComponent<LayoutElement>());
        elements.back()->SetPreferredWidth(100);
    }
    elements[0]->gameObject().SetActive(false);
    elements[1]->SetPreferredWidth(250);
    app.Step();
    const auto& rowRect = *row.GetComponent<RectTransform>();
    const auto& last = *elements[2]->GetComponent<RectTransform>();
    // The inactive first cell takes no room, so the last one starts right after the 250 of the
    // second.
    EXPECT_NEAR(PlacedIn(rowRect, last).left, 250, 0.01);

    elements[1]->SetIgnoreLayout(true);
    app.Step();
    // With the second cell ignored as well, nothing is left before the last one.
    EXPECT_NEAR(PlacedIn(rowRect, last).left, 0, 0.01);
}

// Five cells of 100 x 50 in rows of three, 10 apart across and 20 down, padding left 10, right 30,
// top 5, bottom 15: the rows are centred, the last one short.
TEST_F(LayoutTest, AGridFillsRowsFromTheTopAndCentresEachRow) {
    auto& object = Box("grid", Root(), {0, 0}, {400, 300});
    auto& grid = object.AddComponent<GridLayoutGroup>();
    grid.SetPadding({10, 30, 5, 15});
    grid.SetCellSize({100, 50});
    grid.SetCellSpacing({10, 20});
    grid.SetColumnCount(3);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Box("cell", object, {0, 0}, {30, 30}).GetComponent<RectTransform>());
    LayoutRebuilder::ForceRebuildLayoutImmediate(*object.GetComponent<RectTransform>());

    // Padding leaves 360 across. A full row takes 3 * 100 + 2 * 10 = 320 and starts at 10 + 20 =
    // 30; the last row takes 210 and starts at 10 + 75 = 85. The second row's top is 5 + 50 + 20 =
    // 75. The cells' own 30 x 30 gives way to the cell size.
    const std::vector<Placed> expected{
        {30, 5, 100, 50}, {140, 5, 100, 50}, {250, 5, 100, 50}, {85, 75, 100, 50}, {195, 75, 100, 50}};
    for (size_t i = 0; i < cells.size(); ++i) {
        const Placed got = PlacedIn(*object.GetComponent<RectTransform>(), *cells[i]);
        EXPECT_NEAR(got.left, expected[i].left, 0.01) << "cell " << i;
        EXPECT_NEAR(got.top, expected[i].top, 0.01) << "cell " << i;
        EXPECT_NEAR(got.width, expected[i].width, 0.01) << "cell " << i;
        EXPECT_NEAR(got.height, expected[i].height, 0.01) << "cell " << i;
    }
    // Axis 0 is the width, 320 + 40 of padding; axis 1 is the height, two rows of 50, one gap of
    // 20 and 20 of padding.
    EXPECT_FLOAT_EQ(grid.Sizes(0).preferred, 360);
    EXPECT_FLOAT_EQ(grid.Sizes(1).preferred, 140);
}
