/*
 * Checks what the canvases hand to the renderer, without drawing a pixel. A recording renderer
 * stands in for the real one and is passed to DrawFrame, after which the tests read back the
 * recorded colours and corners. One test covers drawing order and fading through nested groups;
 * the parameterized one covers how an image's type, fill and aspect setting shape its single quad.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine::ui;

namespace {

// Keeps the colour and the corners of each quad drawn, in order.
class RecordingRenderer final : public engine::Renderer {
public:
    glm::ivec2 OutputSize() const override { return {1080, 1920}; }
    void BeginFrame(const engine::Color&) override {}
    void DrawGeometry(const engine::Sprite*, std::span<const engine::Vertex> vertices,
                      std::span<const int>) override {
        // The first vertex's colour stands for the whole quad, so a call needs at least one
        // vertex. The vertices are copied because a span does not own them, and both lists grow
        // together, which keeps their indices matched to the draw order.
        colors.push_back(vertices[0].color);
        quads.emplace_back(vertices.begin(), vertices.end());
    }
    void PushClip(const engine::ScreenRect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    std::vector<engine::Color> colors;
    std::vector<std::vector<engine::Vertex>> quads;
};

struct ImageCase {
    const char* name;
    Image::Type type;
    Image::FillMethod method;
    float fill;
    bool preserveAspect;
    // Bottom-left and top-right corners on the screen, and the top-right uv.
    glm::vec2 low, high, uvHigh;
    friend void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }
};

}  // namespace

class CanvasDrawTest : public test::UiFixture {};

// Group alphas multiply down the hierarchy and then scale the image's own alpha. "inner" ends at
// 0.8 * 0.5 * 0.5 = 0.2, while "loner" ignores the group of "outer" and keeps 1 * 0.5 = 0.5.
TEST_F(CanvasDrawTest, BranchesDrawInHierarchyOrderFadedByTheirGroups) {
    auto& outer = Box("outer", Root(), {0, 0}, {500, 500});
    outer.AddComponent<Image>().SetColor({1, 0, 0, 1});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Box("inner", outer, {0, 0}, {100, 100});
    inner.AddComponent<Image>().SetColor({0, 1, 0, 0.8f});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& loner = Box("loner", outer, {0, 0}, {100, 100});
    loner.AddComponent<Image>().SetColor({0, 0, 1, 1});
    auto& lonerGroup = loner.AddComponent<CanvasGroup>();
    lonerGroup.SetAlpha(0.5f);
    lonerGroup.SetIgnoreParentGroups(true);
    // A canvas inside with its own, lower sorting order draws first, as a layer of its own.
    auto& nested = NewCanvas("nested", -1);
    // Without its own sorting the canvas could not use its order of -1 to come before the canvas
    // that holds it. Its parent is still "outer", so that group's alpha keeps applying.
    nested.SetOverrideSorting(true);
    nested.transform().SetParent(&outer.transform(), false);
    Box("under", nested.gameObject(), {0, 0}, {10, 10}).AddComponent<Image>().SetColor({1, 1, 1, 1});

    RecordingRenderer renderer;
    engine::Engine::Current()->Render().DrawFrame(renderer);

    // One quad per image: "under", "outer", "inner", "loner". The canvas objects and groups add
    // none of their own.
    ASSERT_EQ(renderer.colors.size(), 4u);
    EXPECT_FLOAT_EQ(renderer.colors[0].a, 0.5f);  // "under", faded by "outer"
    EXPECT_EQ(renderer.colors[1], (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(renderer.colors[2].a, 0.2f);
    EXPECT_EQ(renderer.colors[3], (engine::Color{0, 0, 1, 0.5f}));
}

class ImageDraw : public CanvasDrawTest, public ::testing::WithParamInterface<ImageCase> {};

// A 200 x 100 sprite in a 400 x 400 image centred on the screen (x 340..740, y 760..1160).
TEST_P(ImageDraw, FillsAndFitsTheSprite) {
    const ImageCase& c = GetParam();
    auto& image = Box("image", Root(), {0, 0}, {400, 400}).AddComponent<Image>();
    // Twice as wide as high, unlike the square box, so that keeping the aspect gives a different
    // result from stretching.
    image.SetSprite(engine::Sprite::FromImage("s", std::make_shared<engine::Image>(200, 100)));
    image.SetType(c.type);
    image.SetFillMethod(c.method);
    image.SetFillAmount(c.fill);
    image.SetPreserveAspect(c.preserveAspect);

    RecordingRenderer renderer;
    engine::Engine::Current()->Render().DrawFrame(renderer);

    ASSERT_EQ(renderer.quads.size(), 1u);
    // Corner 0 is the bottom left and corner 2 the top right, which is enough to fix an upright
    // rectangle.
    const auto& quad = renderer.quads[0];
    EXPECT_EQ(quad[0].position, c.low);
    EXPECT_EQ(quad[2].position, c.high);
    EXPECT_EQ(quad[2].uv, c.uvHigh);
}

// A fill of 0.25 from the left keeps 0.25 * 400 = 100 pixels, so the right edge falls at 340 + 100
// = 440 and the uv stops at 0.25: the sprite is cut, not squeezed. The simple case passes 0.3 to
// show that the fill amount is ignored for that type. With the aspect kept, 400 wide allows 200
// high, centred on 960, hence 860 to 1060.
INSTANTIATE_TEST_SUITE_P(Cases, ImageDraw,
                         ::testing::Values(ImageCase{"Simple",
                                                     Image::Type::Simple,
                                                     Image::FillMethod::Horizontal,
                                                     0.3f,
                                                     false,
                                                     {340, 760},
                                                     {740, 1160},
                                                     {1, 1}},
                                           ImageCase{"FilledFromTheLeft",
                                                     Image::Type::Filled,
                                                     Image::FillMethod::Horizontal,
                                                     0.25f,
                                                     false,
                                                     {340, 760},
                                                     {440, 1160},
                                                     {0.25f, 1}},
                                           ImageCase{"FilledFromTheBottom",
                                                     Image::Type::Filled,
                                                     Image::FillMethod::Vertical,
                                                     0.5f,
                                                     false,
                                                     {340, 760},
                                                     {740, 960},
                                                     {1, 0.5f}},
                                           ImageCase{"KeepingTheSpritesAspect",
                                                     Image::Type::Simple,
                                                     Image::FillMethod::Horizontal,
                                                     1,
                                                     true,
                                                     {340, 860},
                                                     {740, 1060},
                                                     {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });
