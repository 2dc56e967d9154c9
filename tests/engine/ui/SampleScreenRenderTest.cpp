/*
 * Renders the sample screen into a 540 x 960 picture, saves it as a PNG and compares its pixels
 * with the rectangles the UI reports. The screen is built first, then the offscreen renderer is
 * attached and one frame is stepped, so bounds and picture belong to the same frame. The saved
 * file is read back through SDL_image, which puts the PNG itself under test as well.
 */
#include <cmath>
#include <filesystem>
#include <memory>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSampleScreen.h"

using namespace engine::ui;

namespace {

// Allows about 5 steps of 255 per channel for rounding and leaves alpha out.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Reads a pixel of the saved PNG at a screen point (origin bottom-left).
engine::Color PixelAt(SDL_Surface* png, glm::vec2 point) {
    const int x = static_cast<int>(point.x);
    // The picture's rows run from the top, so the height is turned over: in a 960 high picture, y
    // 0 reads row 959 and y 760 reads row 199. The point must lie inside the picture.
    const int y = png->h - 1 - static_cast<int>(point.y);
    Uint8 r, g, b, a;
    SDL_LockSurface(png);
    // Takes a whole Uint32, so the surface must have four bytes per pixel; the format then sorts
    // out the channel order.
    const Uint32 value = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(png->pixels) +
                                                          y * png->pitch + x * png->format->BytesPerPixel);
    SDL_UnlockSurface(png);
    SDL_GetRGBA(value, png->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace

TEST(SampleScreenRender, TheButtonAndTheTitleAppearWhereTheirRectanglesAre) {
    engine::HeadlessApp app;
    UiSampleScreen::Build(app.GetScene());
    engine::OffscreenRenderer offscreen(540, 960);
    engine::Engine::Current()->Render().SetRenderer(&offscreen);
    app.Step();
    const engine::ScreenRect button =
        app.GetScene().Find("Play Button")->GetComponent<RectTransform>()->ScreenBounds();
    const engine::ScreenRect title = app.GetScene().Find("Title")->GetComponent<Text>()->ScreenBounds();
    // The renderer is a local declared after the app and is destroyed before it, so the engine
    // must let go of its pointer first.
    engine::Engine::Current()->Render().SetRenderer(nullptr);

    const std::string path = (std::filesystem::temp_directory_path() / "ringballs-ui-sample.png").string();
    std::string error;
    ASSERT_TRUE(offscreen.SavePng(path, error)) << error;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> png(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(png) << IMG_GetError();
    // The pixels are already in memory, so the file can go before they are compared.
    std::filesystem::remove(path);

    // At half the reference resolution the 520 x 160 button, 560 above the centre, spans 260 x 80.
    EXPECT_NEAR(button.width, 260, 0.01);
    EXPECT_NEAR(button.x + button.width / 2, 270, 0.01);
    EXPECT_NEAR(button.y + button.height / 2, 480 + 280, 0.01);
    // The button spans x 140..400 and y 720..800, so the two samples at y 730 fall at x 155,
    // inside, and x 135, just outside.
    EXPECT_TRUE(Near(PixelAt(png.get(), {button.x + 15, button.y + 10}), UiSampleScreen::kButtonColor));
    EXPECT_TRUE(Near(PixelAt(png.get(), {button.x - 5, button.y + 10}), UiSampleScreen::kBackgroundColor));

    // White title pixels lie inside the title's bounds, and the row just above them is background.
    ASSERT_GT(title.width, 0);
    // Without the width check above, an empty title would run these loops zero times, and the
    // background loop at the end would pass without looking at a pixel.
    int white = 0;
    for (float x = title.x; x < title.x + title.width; x += 1)
        for (float y = title.y; y < title.y + title.height; y += 1)
            white += Near(PixelAt(png.get(), {x, y}), UiSampleScreen::kTitleColor) ? 1 : 0;
    EXPECT_GT(white, 50);
    for (float x = title.x; x < title.x + title.width; x += 1)
        EXPECT_TRUE(
            Near(PixelAt(png.get(), {x, title.y + title.height + 2}), UiSampleScreen::kBackgroundColor))
            << "at x " << x;
}
