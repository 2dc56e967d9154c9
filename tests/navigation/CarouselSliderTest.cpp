/*
 * Checks where the slider puts its pages, which page it chooses after a drag, a pause or an open
 * request, and which events it raises on the way. Each test builds the scene, subscribes to the
 * events it needs, acts, and compares the recorded values with the slider's state. Two moments
 * matter throughout: the target page is chosen at once, while the page counts as reached only when
 * the tween has ended. Settle separates the two.
 */
#include <gtest/gtest.h>

#include "CarouselScene.h"
#include "engine/ui/PointerEventData.h"
#include "services/OstGmControllerBase.h"

namespace carousel {
namespace {

class CarouselSliderTest : public CarouselScene {};

// positions holds the expected normalized scroll of each enabled page from the left, and gameIndex
// the game page's place among them.
struct PagesCase {
    const char* name;
    bool shop, leaderboard, skinShop;
    std::vector<float> positions;
    int gameIndex;
};

class CarouselPagesTest : public CarouselScene, public ::testing::WithParamInterface<PagesCase> {};

TEST_P(CarouselPagesTest, EnabledPagesSitAtEvenPositionsAndTheGamePageOpensFirst) {
    const PagesCase& c = GetParam();
    EnablePages(c.shop, c.leaderboard, c.skinShop);
    Build();
    // Stops the test when the counts differ, so the loop below cannot read past the slider's list.
    ASSERT_EQ(slider->PagePositions().size(), c.positions.size());
    for (size_t i = 0; i < c.positions.size(); ++i)
        EXPECT_FLOAT_EQ(slider->PagePositions()[i], c.positions[i]);
    EXPECT_EQ(slider->InitialPage(), c.gameIndex);
    EXPECT_TRUE(slider->ActivePage());
    EXPECT_EQ(slider->CurrentActivePage(), pages[Game]);
    EXPECT_FLOAT_EQ(Position(), c.positions[c.gameIndex]);
    // The first layout pass, before any page was reached, opens nothing.
    EXPECT_EQ(snapped, std::vector<int>{c.gameIndex});
    // Hidden pages leave the carousel and the tab bar.
    EXPECT_EQ(pages[Shop]->gameObject().ActiveSelf(), c.shop);
    EXPECT_EQ(buttons[Leaderboard]->gameObject().ActiveSelf(), c.leaderboard);
    EXPECT_EQ(tabBar->Buttons().size(), c.positions.size());
    // The bar's background is the first child, so with four pages the game button is at 2 + 1 = 3
    // and with two at 0 + 1 = 1.
    EXPECT_EQ(buttons[Game]->transform().SiblingIndex(), c.gameIndex + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CarouselPagesTest,
    ::testing::Values(PagesCase{"Four", true, true, true, {0.0f, 1.0f / 3, 2.0f / 3, 1.0f}, 2},
                      PagesCase{"Two", false, false, true, {0.0f, 1.0f}, 0},
                      PagesCase{"One", false, false, false, {0.0f}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct SnapCase {
    const char* name;
    bool shop, leaderboard, skinShop;
    float pagesDragged;
    int expectedPage;
};

class CarouselSnapTest : public CarouselScene, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(CarouselSnapTest, ReleaseSnapsToTheNearestPage) {
    const SnapCase& c = GetParam();
    EnablePages(c.shop, c.leaderboard, c.skinShop);
    Build();
    std::vector<int> snapping;
    engine::Subscription snappingTo{slider->SnappingToPage,
                                    [&snapping](int page) { snapping.push_back(page); }};
    // Build already recorded the snap to the game page; without clearing, the comparison after the
    // drag would see two entries.
    snapped.clear();

    Drag(c.pagesDragged);
    // SnappingToPage is raised at the release and SnappedToPage at the end of the tween. Comparing
    // whole lists also proves that each was raised once, even when the page stays the same.
    EXPECT_EQ(snapping, std::vector<int>{c.expectedPage});
    EXPECT_EQ(slider->PageIndex(), c.expectedPage);
    Settle();
    EXPECT_FLOAT_EQ(Position(), slider->GetHorizontalScrollForPage(c.expectedPage));
    EXPECT_EQ(snapped, std::vector<int>{c.expectedPage});
    EXPECT_EQ(slider->CurrentActivePage(), slider->Pages()[c.expectedPage]);
}

INSTANTIATE_TEST_SUITE_P(Drags, CarouselSnapTest,
                         ::testing::Values(SnapCase{"FourPagesShortLeft", true, true, true, 0.4f, 2},
                                           SnapCase{"FourPagesPastHalfLeft", true, true, true, 0.6f, 3},
                                           SnapCase{"FourPagesShortRight", true, true, true, -0.4f, 2},
                                           SnapCase{"FourPagesPastHalfRight", true, true, true, -0.6f, 1},
                                           SnapCase{"FourPagesTwoPagesRight", true, true, true, -1.7f, 0},
                                           SnapCase{"TwoPagesPastHalf", false, false, true, 0.6f, 1},
                                           SnapCase{"TwoPagesShort", false, false, true, 0.4f, 0},
                                           SnapCase{"OnePage", false, false, false, 0.8f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarouselSliderTest, AReleaseExactlyHalfWaySnapsToTheLeftPage) {
    EnablePages(false, false, true);
    Build();
    // Sets the scroll directly and calls DragEnd by hand, because pointer moves could miss the
    // exact middle between 0 and 1 by a rounding error.
    scroller->SetHorizontalNormalizedPosition(0.5f);
    engine::ui::PointerEventData release;
    slider->DragEnd(release);
    EXPECT_EQ(slider->PageIndex(), 0);
}

TEST_F(CarouselSliderTest, OpeningTheFocusedPageDoesNothingUnlessForced) {
    EnablePages(true, true, true);
    Build();
    std::vector<int> opening;
    engine::Subscription openingPage{slider->OpeningPage, [&opening](int page) { opening.push_back(page); }};
    slider->OpenPage(pages[Game]);
    EXPECT_TRUE(opening.empty());
    // Forcing opens page 2 again although it is focused; the empty list before it shows that the
    // plain call raised nothing.
    slider->ForceOpenPage(pages[Game]);
    EXPECT_EQ(opening, std::vector<int>{2});

    // A tab press opens another page with the snap tween; the page counts as reached at its end.
    slider->OpenPage(pages[Shop]);
    EXPECT_EQ(opening, (std::vector<int>{2, 0}));
    // IsActivePage follows the chosen target at once, whereas CurrentActivePage keeps the game
    // page until the tween has arrived.
    EXPECT_TRUE(slider->IsActivePage(pages[Shop]));
    EXPECT_EQ(slider->CurrentActivePage(), pages[Game]);
    Settle();
    EXPECT_EQ(slider->CurrentActivePage(), pages[Shop]);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(CarouselSliderTest, PausingDuringADragSnapsToTheNearestPage) {
    EnablePages(true, true, true);
    Build();
    Drag(0.7f, false);
    // The game page is at 0.667 and the next at 1, so the middle is 0.833. A drag of 0.7 pages
    // reaches about 0.9, and this check confirms that it passed the middle before the pause.
    EXPECT_GT(Position(), 0.85f);
    // The pointer is still down, so the snap is caused by the pause alone. The release further
    // down must not choose another page.
    OstGmControllerBase::PauseStateChanged.Raise(true);
    EXPECT_EQ(slider->PageIndex(), 3);
    engine::Input::InjectPointerUp({0, 960});
    Settle();
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

TEST_F(CarouselSliderTest, DragsReportTheScrollFromTheFocusedPage) {
    EnablePages(false, false, true);
    Build();
    std::vector<float> scrolls;
    engine::Subscription manual{slider->ManualScroll, [&scrolls](float t) { scrolls.push_back(t); }};
    // With two pages one page width is the whole scroll range, so 0.3 of a page is also 0.3 of the
    // scroll.
    Drag(0.3f, false);
    ASSERT_FALSE(scrolls.empty());
    // The slider hears each move before the scroll view takes it: the last report is the scroll
    // after three of the four moves.
    EXPECT_NEAR(scrolls.back(), 0.3f * 3 / 4, 1e-4f);
    // The pointer moves in one direction only, so no report may be lower than the one before.
    for (size_t i = 1; i < scrolls.size(); ++i) EXPECT_GE(scrolls[i], scrolls[i - 1]);
}

TEST_F(CarouselSliderTest, APageComingIntoViewIsReported) {
    EnablePages(true, true, true);
    Build();
    std::vector<CarouselPage*> reported;
    engine::Subscription comingIntoView{slider->PageComingIntoView,
                                        [&reported](CarouselPage* page) { reported.push_back(page); }};
    // From page 2 this reaches 1.2, nearest to the leaderboard. The page is reported once,
    // although both the drag and the snap bring it into view.
    Drag(-0.8f);
    EXPECT_EQ(reported, std::vector<CarouselPage*>{pages[Leaderboard]}) << "the page a drag snaps to";
    Settle();
    slider->OpenPage(pages[Game]);
    // No frame runs after OpenPage, so the report has to come from the call itself and not from
    // the scroll.
    EXPECT_EQ(reported, (std::vector<CarouselPage*>{pages[Leaderboard], pages[Game]}));
}

}  // namespace
}  // namespace carousel
