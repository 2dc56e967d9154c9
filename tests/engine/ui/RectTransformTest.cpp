/*
 * Checks how anchors, pivot, size and transform turn into screen pixels, and that pointer hits use
 * the same geometry. The tests nest boxes under the fixture's root canvas, change a parent or a
 * transform, and read the bounds back without stepping the engine. Clicks do step it, so the
 * handler has run before the count is compared.
 */
#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine::ui;

class RectTransformTest : public test::UiFixture {};

TEST_F(RectTransformTest, AnchorsPlaceTheRectangleAndKeepTheAnchoredPositionWhenTheParentResizes) {
    auto& panel = Box("panel", Root(), {0, 0}, {400, 300});
    auto& corner = Box("corner", panel, {0, 0}, {50, 20});
    auto& rect = *corner.GetComponent<RectTransform>();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    // With anchors and pivot at the top right, the box's own corner sits 10 left of and 5 below
    // the panel's (740, 1110); taking its 50 x 20 off (730, 1105) gives (680, 1085).
    rect.SetAnchoredPosition({-10, -5});
    // The panel spans x 340..740 and y 810..1110 on the screen.
    auto bounds = rect.ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.x, 680);
    EXPECT_FLOAT_EQ(bounds.y, 1085);

    // The panel grows about its centre to x 240..840, which carries the corner 100 to the right.
    panel.GetComponent<RectTransform>()->SetSizeDelta({600, 300});
    bounds = rect.ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.x, 780);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-10, -5));

    auto& stretched = Box("fill", panel, {0, 0}, {0, 0});
    stretched.GetComponent<RectTransform>()->Stretch();
    stretched.GetComponent<RectTransform>()->SetSizeDelta({-20, -20});
    EXPECT_EQ(stretched.GetComponent<RectTransform>()->Size(), glm::vec2(580, 280));
    stretched.GetComponent<RectTransform>()->SetSizeWithCurrentAnchors(0, 100);
    EXPECT_EQ(stretched.GetComponent<RectTransform>()->Size(), glm::vec2(100, 280));
}

TEST_F(RectTransformTest, CornersAndHitsFollowScaleRotationAndLocalMoves) {
    auto& popup = Box("popup", Root(), {0, 0}, {400, 200});
    popup.AddComponent<Image>();
    int clicks = 0;
    popup.AddComponent<Button>().OnClick.Add([&] { ++clicks; });
    auto& rect = *popup.GetComponent<RectTransform>();

    popup.transform().SetLocalScale(glm::vec3(0.5f));
    auto corners = rect.WorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 440);
    EXPECT_FLOAT_EQ(corners[2].y, 1010);
    Click({370, 960});  // inside at full size, outside at half
    EXPECT_EQ(clicks, 0);
    Click({500, 960});
    EXPECT_EQ(clicks, 1);

    popup.transform().SetLocalScale(glm::vec3(1));
    popup.transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the sides: x 440..640, y 760..1160, where the unturned top was 1060.
    const engine::ScreenRect turned = rect.ScreenBounds();
    EXPECT_NEAR(turned.width, 200, 1e-3);
    EXPECT_NEAR(turned.height, 400, 1e-3);
    Click({540, 1120});  // above the unturned rectangle
    EXPECT_EQ(clicks, 2);

    // A panel sliding by its local position moves its rectangle; the anchored position follows.
    popup.transform().SetLocalEulerAngles({0, 0, 0});
    glm::vec3 local = popup.transform().LocalPosition();
    popup.transform().SetLocalPosition(local + glm::vec3(0, 1200, 0));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0, 1200));
    EXPECT_FLOAT_EQ(rect.ScreenBounds().y, 2060);

    auto& other = Box("other", Root(), {200, 0}, {100, 100});
    // Reparenting keeps the place on the screen, so the offset is worked out anew from the new
    // parent's centre: (540, 2160) less (740, 960).
    popup.transform().SetParent(&other.transform());
    EXPECT_FLOAT_EQ(rect.ScreenBounds().y, 2060);
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(-200, 1200));
}
