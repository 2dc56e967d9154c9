/*
 * Runs a headless app and checks what its RenderSystem draws, either by stepping frames with a
 * renderer set or by asking for a single offscreen picture. Screen layers and world sprites are
 * placed so that each sampled pixel shows which of several overlapping things ended on top.
 * Positions count y from the bottom, while image rows count from the top, so samples go through
 * At.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenLayer.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

using engine::Color;
using engine::RenderSystem;
using engine::ScreenRect;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Fills one rectangle and counts how often it was asked to, so a test can tell a layer that was
// never called from one that was painted over.
class RectLayer : public engine::ScreenLayer {
public:
    RectLayer(int order, ScreenRect rect, Color color) : _order(order), _rect(rect), _color(color) {}
    int SortingOrder() const override { return _order; }
    void DrawScreen(engine::Renderer& renderer) override {
        ++draws;
        renderer.FillRect(_rect, _color);
    }
    int draws = 0;

private:
    int _order;
    ScreenRect _rect;
    Color _color;
};

Color At(const engine::Image& image, int x, int yFromBottom) {
    // Row 0 is the top one: in a picture 32 high, 5 from the bottom is row 26.
    return image.GetPixel(x, image.Height() - 1 - yFromBottom);
}

void ExpectColor(const Color& actual, const Color& expected) {
    // Allows about five steps of an 8-bit channel for rounding. Alpha is not compared.
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

}  // namespace

TEST(RenderSystem, HeadlessFramesDrawNothingAndScreenSizeIsSettable) {
    engine::HeadlessApp app;
    RenderSystem& system = app.GetEngine().Render();
    EXPECT_EQ(&engine::Engine::Current()->Render(), &system);
    EXPECT_EQ(system.ScreenSize(), glm::ivec2(1080, 1920));
    system.SetScreenSize({300, 500});
    EXPECT_EQ(system.ScreenSize(), glm::ivec2(300, 500));
    RectLayer layer(0, {0, 0, 10, 10}, kRed);
    system.AddScreenLayer(&layer);
    app.Step(3);
    // Three frames ran with the layer registered, but without a renderer none of them reached it.
    EXPECT_EQ(layer.draws, 0);

    engine::OffscreenRenderer renderer(64, 32);
    system.SetRenderer(&renderer);
    // Once a renderer is set, its own size is reported instead of the 300 by 500 set by hand.
    EXPECT_EQ(system.ScreenSize(), glm::ivec2(64, 32));
    app.Step(2);
    EXPECT_EQ(layer.draws, 2);
    ExpectColor(At(renderer.ReadImage(), 5, 5), kRed);
    // The system was given a bare pointer to this local layer, so it is taken out before the layer
    // goes out of scope.
    system.RemoveScreenLayer(&layer);
}

TEST(RenderSystem, LayersDrawOverTheWorldInSortingOrder) {
    engine::HeadlessApp app;
    RenderSystem& system = app.GetEngine().Render();
    // Added out of order; equal orders keep the order they were added in.
    RectLayer top(5, {0, 0, 20, 20}, kBlue);
    // The three rectangles share their bottom-left corner and shrink from 40 to 30 to 20, so each
    // later one leaves a strip of the one below in view. Point 25, 25 lies in the red and the
    // green; green there shows that the later of two equal orders is drawn on top.
    RectLayer lowFirst(-1, {0, 0, 40, 40}, kRed);
    RectLayer lowSecond(-1, {0, 0, 30, 30}, kGreen);
    RectLayer removed(9, {0, 0, 100, 100}, kRed);
    for (auto* layer : {&top, &lowFirst, &lowSecond, &removed}) system.AddScreenLayer(layer);
    // With order 9 and the full width and height of the picture it would have hidden everything
    // else, had it still been drawn.
    system.RemoveScreenLayer(&removed);

    const engine::Image frame = system.RenderOffscreen(100, 50);
    ASSERT_EQ(frame.Width(), 100);
    ASSERT_EQ(frame.Height(), 50);
    ExpectColor(At(frame, 10, 10), kBlue);
    ExpectColor(At(frame, 25, 25), kGreen);
    ExpectColor(At(frame, 35, 35), kRed);
    // Outside all three rectangles, and with no camera in the scene, the clear colour is left.
    ExpectColor(At(frame, 60, 45), RenderSystem::kClearColor);
    EXPECT_EQ(removed.draws, 0);
    // Rendering offscreen leaves the headless run without a renderer.
    EXPECT_EQ(system.GetRenderer(), nullptr);
    for (auto* layer : {&top, &lowFirst, &lowSecond}) system.RemoveScreenLayer(layer);
}

TEST(RenderSystem, CamerasDrawSpritesTintedInSortingOrder) {
    engine::HeadlessApp app;
    auto& cameraObject = app.GetScene().CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // Half the height in view: 10 units over 400 pixels give 40 pixels a unit, so the 200-pixel
    // width shows 5 units.
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color{0, 0, 0, 1});

    auto white = std::make_shared<engine::Image>(100, 100, Color{1, 1, 1, 1});
    const auto sprite = engine::Sprite::FromImage("White", white);
    const auto makeSprite = [&](glm::vec3 position, Color tint, int order) {
        auto& object = app.GetScene().CreateObject("Sprite");
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetColor(tint);
        renderer.SetSortingOrder(order);
    };
    // One unit square each: 40 pixels on a 400-pixel-high screen showing 10 units.
    makeSprite({0, 0, 0}, kGreen, 1);
    // Half a unit right is 20 pixels: red covers x 100 to 140 and green 80 to 120, so only 120 to
    // 140 stays red. Green was added first, so it is on top by its sorting order and not by age.
    makeSprite({0.5f, 0, 0}, kRed, 0);
    // Two units left and down puts its centre at pixel 20, 120. Half-transparent blue over the
    // black background gives 0.5.
    makeSprite({-2, -2, 0}, Color{0, 0, 1, 0.5f}, 0);

    const engine::Image frame = app.GetEngine().Render().RenderOffscreen(200, 400);
    ExpectColor(At(frame, 100, 200), kGreen);  // the higher sorting order on top
    ExpectColor(At(frame, 135, 200), kRed);    // the part of the red one left uncovered
    ExpectColor(At(frame, 20, 120), Color{0, 0, 0.5f, 1});
    // 60 pixels above the centre, past the sprites' upper edge at 220, only the background shows.
    ExpectColor(At(frame, 100, 260), Color{0, 0, 0, 1});
}

// Seen from above, a sprite in the x-y plane is edge-on and draws nothing, unless it faces the camera.
TEST(RenderSystem, ASpriteThatFacesTheCameraIsSeenFromAnySide) {
    for (const bool facesCamera : {false, true}) {
        SCOPED_TRACE(facesCamera ? "facing" : "flat");
        engine::HeadlessApp app;
        auto& cameraObject = app.GetScene().CreateObject("Camera");
        cameraObject.transform().SetPosition({0, 10, 0});
        // Turns the +z direction to -y, so the camera 10 units up looks straight down at the
        // origin.
        cameraObject.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5);
        camera.SetBackgroundColor(Color{0, 0, 0, 1});

        auto& object = app.GetScene().CreateObject("Ball");
        object.transform().SetPosition({1, 0, 0});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(
            engine::Sprite::FromImage("White", std::make_shared<engine::Image>(100, 100, kRed)));
        // The only difference between the two runs; the object itself is never turned.
        renderer.SetFacesCamera(facesCamera);

        const engine::Image frame = app.GetEngine().Render().RenderOffscreen(200, 400);
        // One unit right of the centre is 40 pixels right on a screen showing 10 units.
        ExpectColor(At(frame, 140, 200), facesCamera ? kRed : Color{0, 0, 0, 1});
    }
}
