/*
 * Compares the bent text layout with a cylinder formula computed here independently. The fixture
 * puts a text and its warp component on one object; a test sets the warp parameters, steps frames
 * so the bend is applied, then regenerates the flat layout and checks it against the bent one
 * corner by corner.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "navigation/WarpText.h"

namespace {

constexpr float kPi = 3.14159265f;

class WarpTextTest : public ::testing::Test {
protected:
    WarpTextTest() {
        engine::GameObject& object = app.GetScene().CreateObject("Title");
        engine::ui::RectTransform::Ensure(object).SetSizeDelta(kSize);
        text = &object.AddComponent<engine::ui::Text>();
        text->SetText("Ring Balls");
        warp = &object.AddComponent<WarpText>();
    }
    // The layout as the text generates it, before bending.
    std::vector<engine::TextCharacter> Flat() { return text->ForceMeshUpdate().Characters(); }

    static constexpr glm::vec2 kSize{600, 100};
    engine::HeadlessApp app;
    engine::ui::Text* text = nullptr;
    WarpText* warp = nullptr;
};

TEST_F(WarpTextTest, EveryVisibleCornerFollowsTheCylinderAroundThePivot) {
    struct Case {
        float radius, rotateY;
        glm::vec3 offset;
    };
    for (const Case c : {Case{200, 180, {0, 0, 0}}, Case{350, 90, {10, -5, 20}}}) {
        SCOPED_TRACE(c.radius);
        warp->Radius = c.radius;
        warp->RotateY = c.rotateY;
        warp->Offset = c.offset;
        // Bent again from the generated text on every frame, never bent twice.
        app.Step(2);
        // Copied before Flat() is called, since that regenerates the mesh and yields unbent
        // corners.
        const std::vector<engine::TextCharacter> bent = text->Layout().Characters();
        const std::vector<engine::TextCharacter> flat = Flat();
        ASSERT_EQ(bent.size(), flat.size());
        const float pivotX = kSize.x / 2;
        int visible = 0;
        for (size_t i = 0; i < flat.size(); ++i) {
            for (int v = 0; v < 4; ++v) {
                // A character that is not visible, here the space, keeps its flat corners and zero
                // depth.
                if (!flat[i].visible) {
                    EXPECT_EQ(bent[i].corners[v], flat[i].corners[v]);
                    EXPECT_EQ(bent[i].depth[v], 0);
                    continue;
                }
                // With radius 200 and RotateY 180, a corner at the pivot (x = 300) gets angle pi,
                // so it stays at x 300 with depth -200. A corner 200 to the right gets 3/2 pi and
                // lands at x 500, depth 0.
                const float angle =
                    c.rotateY * kPi / 180 + kPi / (2 * c.radius) * (flat[i].corners[v].x - pivotX);
                EXPECT_NEAR(bent[i].corners[v].x, pivotX + c.offset.x - std::sin(angle) * c.radius, 1e-3);
                EXPECT_NEAR(bent[i].corners[v].y, flat[i].corners[v].y + c.offset.y, 1e-3);
                EXPECT_NEAR(bent[i].depth[v], std::cos(angle) * c.radius + c.offset.z, 1e-3);
            }
            visible += flat[i].visible;
        }
        // "Ring Balls" has ten characters, one of them a space. The count also proves that the
        // formula branch really ran.
        EXPECT_EQ(visible, 9);
    }
}

TEST_F(WarpTextTest, AnEmptyTextIsLeftAlone) {
    text->SetText("");
    app.Step();
    EXPECT_TRUE(text->Layout().Characters().empty());
}

}  // namespace
