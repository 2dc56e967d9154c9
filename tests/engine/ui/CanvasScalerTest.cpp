#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenCover.h"

using namespace engine::ui;

namespace {

struct ScalerCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    float scale;
    glm::vec2 canvasSize;
    friend void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class CanvasScaling : public test::UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaling, ScalesTheReferenceResolutionToTheScreen) {
    const ScalerCase& c = GetParam();
    auto& scaler = Root().AddComponent<CanvasScaler>();
    EXPECT_EQ(scaler.ReferenceResolution(), glm::vec2(1080, 1920));
    scaler.SetMatchWidthOrHeight(c.match);
    engine::Engine::Current()->Render().SetScreenSize(c.screen);
    // A centred 100 x 100 box, to see where reference units land on the screen.
    auto& box = Box("box", Root(), {0, 0}, {100, 100});
    app.Step();

    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
    const glm::vec2 size = Root().GetComponent<RectTransform>()->Size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.01);
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.01);
    const engine::ScreenRect bounds = box.GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_NEAR(bounds.x + bounds.width / 2, c.screen.x / 2.0f, 0.01);
    EXPECT_NEAR(bounds.width, 100 * c.scale, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(ScalerCase{"Reference", {1080, 1920}, 0, 1, {1080, 1920}},
                      ScalerCase{"HalfSizeWindow", {540, 960}, 0, 0.5f, {1080, 1920}},
                      ScalerCase{"TallPhoneMatchingWidth", {1080, 2400}, 0, 1, {1080, 2400}},
                      ScalerCase{"TallPhoneMatchingHeight", {1080, 2400}, 1, 1.25f, {864, 1920}},
                      // The portrait layout in a column as tall as the screen, in its middle.
                      ScalerCase{"LandscapeWindowKeepsAColumn", {1280, 720}, 0, 0.375f, {1080, 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

// A shade under a canvas kept to a column covers the sides of a landscape window too; the canvas
// itself, and whatever fills it, stays in the column.
class ScreenCoverTest : public test::UiFixture {};

TEST_F(ScreenCoverTest, ReachesPastTheColumnToTheScreensEdges) {
    Root().AddComponent<CanvasScaler>();
    engine::Engine::Current()->Render().SetScreenSize({1280, 720});
    auto& panel = Box("panel", Root(), {0, 0}, {0, 0});
    RectTransform::Ensure(panel).Stretch();
    auto& shade = Box("shade", panel, {0, 0}, {0, 0});
    RectTransform::Ensure(shade).Stretch();
    shade.AddComponent<ScreenCover>();
    app.Step();

    const engine::ScreenRect column = panel.GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_NEAR(column.x, 437.5f, 0.01);
    EXPECT_NEAR(column.width, 405.0f, 0.01);
    const engine::ScreenRect covered = shade.GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_NEAR(covered.x, 0.0f, 0.01);
    EXPECT_NEAR(covered.y, 0.0f, 0.01);
    EXPECT_NEAR(covered.width, 1280.0f, 0.01);
    EXPECT_NEAR(covered.height, 720.0f, 0.01);
}
