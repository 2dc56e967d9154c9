/*
 * Checks how the tab buttons grow and shrink while the carousel scrolls, snaps or opens a page,
 * first in a built carousel and then on a single button look. The carousel tests raise slider
 * events or drag the pointer, advance frames and read the animator values, where 0 is passive and
 * 1 is active. The look tests call Animate directly with a value and a change, so sizes, scale and
 * icons are checked without any timing.
 */
#include <gtest/gtest.h>

#include "CarouselScene.h"
#include "engine/ui/Text.h"

namespace carousel {
namespace {

class BottomTabButtonsTest : public CarouselScene {
protected:
    // Two pages: game (left) and skin shop.
    void BuildTwoPages() {
        // With the shop and the leaderboard off, the slider counts the game page as 0 and the skin
        // shop as 1, while animators[] is still indexed by PageId.
        EnablePages(false, false, true);
        Build();
    }
    float T(PageId page) const { return animators[page]->T(); }
};

TEST_F(BottomTabButtonsTest, TheFocusedPagesButtonStartsActive) {
    EnablePages(true, true, true);
    Build();
    EXPECT_EQ(tabBar->CurrentPageIndex(), 2);
    EXPECT_FLOAT_EQ(T(Game), 1.0f);
    EXPECT_FLOAT_EQ(T(Shop), 0.0f);
    EXPECT_FLOAT_EQ(T(SkinShop), 0.0f);
}

// t is a signed share of a page, positive towards the pages on the right; game and skinShop are
// the animator values expected after it. For t = 0.2 the game button falls from 1 to 0.8 and its
// neighbour rises from 0 to 0.2.
struct ScrollCase {
    const char* name;
    float t;
    float game, skinShop;
};

class BottomTabScrollTest : public BottomTabButtonsTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(BottomTabScrollTest, ADragShrinksTheCurrentButtonAndGrowsTheNeighbourInItsDirection) {
    const ScrollCase& c = GetParam();
    BuildTwoPages();
    slider->ManualScroll.Raise(c.t);
    EXPECT_FLOAT_EQ(T(Game), c.game);
    EXPECT_FLOAT_EQ(T(SkinShop), c.skinShop);
}

INSTANTIATE_TEST_SUITE_P(Scrolls, BottomTabScrollTest,
                         ::testing::Values(ScrollCase{"Right", 0.2f, 0.8f, 0.2f},
                                           // From the first button there is no neighbour on the left.
                                           ScrollCase{"LeftFromTheFirst", -0.2f, 0.8f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BottomTabButtonsTest, ASnapPlaysTheRestOfTheChangeInAQuarterSecond) {
    BuildTwoPages();
    Drag(0.6f);
    // The slider reports a move before the scroll takes it, so the fourth move of a 0.6 drag
    // reports about 0.45. The bounds only make sure the snap starts from a partly grown button.
    const float grown = T(SkinShop);
    ASSERT_GT(grown, 0.3f);
    ASSERT_LT(grown, 0.999f);
    EXPECT_EQ(tabBar->CurrentPageIndex(), 1);

    app.RunFor(0.12);
    EXPECT_GT(T(SkinShop), grown);
    EXPECT_LT(T(SkinShop), 1.0f);
    EXPECT_NEAR(T(Game), 1.0f - T(SkinShop), 1e-5f);

    // Together with the 0.12 s above this makes 0.26 s, just past the quarter second, so both
    // values must have landed exactly.
    app.RunFor(0.14);
    EXPECT_FLOAT_EQ(T(SkinShop), 1.0f);
    EXPECT_FLOAT_EQ(T(Game), 0.0f);
}

TEST_F(BottomTabButtonsTest, ASnapFromAlmostActiveFinishesInTheSameFrame) {
    BuildTwoPages();
    slider->ManualScroll.Raise(0.9995f);
    // No frame runs between this event and the checks, so the remaining 0.0005 has to be applied
    // inside the event itself.
    slider->SnappingToPage.Raise(1);
    EXPECT_FLOAT_EQ(T(SkinShop), 1.0f);
    EXPECT_FLOAT_EQ(T(Game), 0.0f);
}

TEST_F(BottomTabButtonsTest, ASnapBackShrinksTheGrownNeighbour) {
    BuildTwoPages();
    // 0.3 of a page is less than half, so the release snaps back to page 0 and the partly grown
    // skin shop button has to return to 0.
    Drag(0.3f);
    EXPECT_EQ(tabBar->CurrentPageIndex(), 0);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(T(Game), 1.0f);
    EXPECT_FLOAT_EQ(T(SkinShop), 0.0f);
}

TEST_F(BottomTabButtonsTest, AnOpenAnimatesFromPassive) {
    EnablePages(true, true, true);
    Build();
    slider->OpenPage(pages[Shop]);
    // One frame is only a small part of the change. A value below 0.2 shows that the button
    // started from 0 instead of jumping to active.
    app.Step();
    EXPECT_GT(T(Shop), 0.0f);
    EXPECT_LT(T(Shop), 0.2f);
    app.RunFor(0.3);
    EXPECT_FLOAT_EQ(T(Shop), 1.0f);
    EXPECT_FLOAT_EQ(T(Game), 0.0f);
}

// A button's look by itself, without the carousel.
class ButtonLookTest : public test::UiFixture {
protected:
    // The first state is the passive look and the second the active one. Their first three values
    // are the container height, the minimum width and the text scale, so each can be checked as a
    // blend of the two.
    ButtonLookTest() : look({100, 150, glm::vec3(1), false}, {200, 300, glm::vec3(2), true}) {
        look.Element = &Box("Button", Root(), {0, 0}, {150, 100}).AddComponent<engine::ui::LayoutElement>();
        look.ContainerTransform = look.Element->GetComponent<engine::ui::RectTransform>();
        look.ActiveIcon = &Box("Active", Root(), {0, 0}, {50, 50});
        look.InactiveIcon = &Box("Inactive", Root(), {0, 0}, {50, 50});
        look.InactiveIconTransform =
            &engine::ui::RectTransform::Ensure(Box("InactivePlace", Root(), {0, 0}, {1, 1}));
        look.ActiveIconTransform =
            &engine::ui::RectTransform::Ensure(Box("ActivePlace", Root(), {0, 100}, {1, 1}));
        look.Text = &Box("Label", Root(), {0, 0}, {100, 40}).AddComponent<engine::ui::Text>();
    }
    ButtonAnimator look;
};

TEST_F(ButtonLookTest, TheLookFollowsTheValueAndTheIconTheDirection) {
    // Halfway between the states gives height (100 + 200) / 2 = 150, width (150 + 300) / 2 = 225
    // and scale 1.5. The icons sit halfway between their two places, 50 above the screen's middle:
    // 960 + 50 = 1010.
    look.Animate(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(look.ContainerTransform->Size().y, 150.0f);
    EXPECT_FLOAT_EQ(look.Element->MinWidth(), 225.0f);
    EXPECT_EQ(look.Text->transform().LocalScale(), glm::vec3(1.5f));
    EXPECT_TRUE(look.ActiveIcon->ActiveSelf());
    EXPECT_FALSE(look.InactiveIcon->ActiveSelf());
    EXPECT_FLOAT_EQ(look.ActiveIcon->transform().Position().y, 1010.0f);
    EXPECT_FLOAT_EQ(look.InactiveIcon->transform().Position().y, 1010.0f);

    // Shrinking shows the passive icon; values outside 0..1 are clamped.
    look.Animate(-0.5f, -1.0f);
    EXPECT_FLOAT_EQ(look.Element->MinWidth(), 150.0f);
    EXPECT_FALSE(look.ActiveIcon->ActiveSelf());
    EXPECT_TRUE(look.InactiveIcon->ActiveSelf());

    // A change below 0.001 leaves the look as it is.
    look.Animate(1.0f, 0.0005f);
    // The value 1 would have given a width of 300; it stays at 150 because the change of 0.0005 is
    // too small to be applied.
    EXPECT_FLOAT_EQ(look.Element->MinWidth(), 150.0f);
    EXPECT_FALSE(look.ActiveIcon->ActiveSelf());
}

// Stands in for a button look and keeps the value and change of each Animate call in order.
class RecordedLook : public IAnimatable {
public:
    void Animate(float t, float delta) override { calls.push_back({t, delta}); }
    std::vector<std::pair<float, float>> calls;
};

TEST_F(ButtonLookTest, SwitchingAnAnimatorPlaysAWholeChange) {
    engine::GameObject& object = app.GetScene().CreateObject("Animator");
    // The object stays inactive until the recorder is attached, so that the call made during setup
    // is recorded too.
    object.SetActive(false);
    auto& animator = object.AddComponent<InterpolationAnimator>();
    auto recorded = std::make_shared<RecordedLook>();
    animator.SetAnimatable(recorded);
    object.SetActive(true);
    animator.SetActive(true);
    animator.SetActive(true);
    animator.SetActive(false);
    // The first pair comes from the setup, before any switch. The repeated SetActive(true) still
    // calls the look, but with a change of 0 because the value was already 1.
    const std::vector<std::pair<float, float>> expected{
        {0.0f, -1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};
    EXPECT_EQ(recorded->calls, expected);
    EXPECT_FLOAT_EQ(animator.T(), 0.0f);
}

}  // namespace
}  // namespace carousel
