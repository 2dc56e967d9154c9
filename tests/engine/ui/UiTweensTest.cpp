/*
 * Runs UI tweens on a box and checks the values they end on, and that a tween does not outlive its
 * element. Tweens advance as the app runs, so each test starts them, runs part of the time, and
 * then runs well past the longest duration.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/tween/Easing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

using engine::ui::UiTweens;

class UiTweensTest : public test::UiFixture {};

TEST_F(UiTweensTest, ElementsReachTheirEndValues) {
    engine::GameObject& box = Box("Box", Root(), {0, 0}, {100, 100});
    auto& image = box.AddComponent<engine::ui::Image>();
    auto& group = box.AddComponent<engine::ui::CanvasGroup>();
    auto& rect = *box.GetComponent<engine::ui::RectTransform>();

    UiTweens::AnchorPos(rect, {200, -50}, 0.5f).SetEase(engine::Ease::Linear);
    UiTweens::Fade(image, 0.0f, 0.5f);
    UiTweens::Fade(group, 0.25f, 0.5f);
    // Runs alongside the image's fade, and both end at alpha 0, so the final colour does not
    // depend on which writes last.
    UiTweens::ToColor(image, engine::Color{1, 0, 0, 0}, 1.0f);
    // Linear easing would have x near 200 * 0.3 / 0.5 = 120 here, clearly between both ends.
    app.RunFor(0.3);
    EXPECT_GT(rect.AnchoredPosition().x, 0.0f);
    EXPECT_LT(rect.AnchoredPosition().x, 200.0f);
    app.RunFor(1.0);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(200, -50));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 0}));
}

TEST_F(UiTweensTest, ATweenOfADestroyedElementStopsTouchingIt) {
    engine::GameObject& box = Box("Box", Root(), {0, 0}, {100, 100});
    auto& image = box.AddComponent<engine::ui::Image>();
    const engine::TweenHandle fade = UiTweens::Fade(image, 0.0f, 1.0f);
    app.RunFor(0.2);
    // From here the image reference must not be used; the handle is what can still be asked.
    engine::Destroy(&box);
    app.RunFor(1.0);
    EXPECT_FALSE(fade.IsActive());
}
