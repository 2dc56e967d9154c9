/*
 * Checks what the offscreen renderer draws by reading finished frames back: filled rectangles,
 * sprite quads, nested clips and PNG output. Each test draws between BeginFrame and EndFrame and
 * only then reads or saves the frame. Drawing counts y from the bottom while image rows count from
 * the top, so the tests look up drawn positions through a helper that turns y around.
 */
#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Sprite.h"

using engine::Color;
using engine::Image;
using engine::OffscreenRenderer;
using engine::ScreenRect;

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Reads a pixel with y from the bottom, as the renderer places things.
Color At(const Image& image, int x, int yFromBottom) {
    // In an image 48 rows high, y = 2 from the bottom is row 48 - 1 - 2 = 45.
    return image.GetPixel(x, image.Height() - 1 - yFromBottom);
}

// Alpha is left out of the comparison. The default tolerance of 0.02 allows about five steps of a
// byte, as 0.02 x 255 = 5.1.
void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

}  // namespace

TEST(OffscreenRenderer, FillsRectanglesFromTheBottomLeft) {
    OffscreenRenderer renderer(64, 48);
    EXPECT_EQ(renderer.OutputSize(), glm::ivec2(64, 48));
    renderer.BeginFrame(kBlack);
    renderer.FillRect(ScreenRect{0, 0, 16, 8}, kRed);
    // Covers x 40 to 63 and y 30 to 47, right into the top corner, so (60, 45) lies inside while
    // (60, 25) lies below it.
    renderer.FillRect(ScreenRect{40, 30, 24, 18}, kGreen);
    renderer.EndFrame();
    const Image image = renderer.ReadImage();
    ASSERT_EQ(image.Width(), 64);
    ASSERT_EQ(image.Height(), 48);
    ExpectColor(At(image, 2, 2), kRed);
    ExpectColor(At(image, 20, 2), kBlack);
    ExpectColor(At(image, 60, 45), kGreen);
    ExpectColor(At(image, 60, 25), kBlack);
}

TEST(OffscreenRenderer, DrawsSpriteRegionsTintedAndBlended) {
    // Four quarters: rows from the top, so the bottom ones are blue and white.
    auto image = std::make_shared<Image>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image->SetPixel(x, y, y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite));
    const auto sprite = engine::Sprite::FromImage("quarters", image);
    auto corner = engine::Sprite::FromImage("corner", image);
    // The region counts y from the top of the image, so this picks the green quarter and not the
    // white one beneath it.
    corner->region = engine::PixelRect{16, 0, 16, 16};

    OffscreenRenderer renderer(80, 40);
    renderer.BeginFrame(kBlack);
    // The corners run from the bottom left counter-clockwise. The 32 pixel image is stretched to
    // 40, which puts the borders between the quarters at 20; the points checked at 10 and 30 stay
    // clear of the blending there.
    const glm::vec2 left[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    renderer.DrawQuad(sprite.get(), left, kWhite);
    const glm::vec2 right[4] = {{40, 0}, {80, 0}, {80, 40}, {40, 40}};
    // The tint multiplies the sprite's colour, and its alpha mixes the result with what is already
    // drawn: 1 x 0.5 + 0 x 0.5 = 0.5 green over black.
    renderer.DrawQuad(corner.get(), right, Color{1, 1, 1, 0.5f});
    renderer.EndFrame();
    const Image frame = renderer.ReadImage();

    ExpectColor(At(frame, 10, 30), kRed, 0.05f);
    ExpectColor(At(frame, 30, 30), kGreen, 0.05f);
    ExpectColor(At(frame, 10, 10), kBlue, 0.05f);
    ExpectColor(At(frame, 30, 10), kWhite, 0.05f);
    // Half-transparent green over black.
    ExpectColor(At(frame, 60, 20), Color{0, 0.5f, 0, 1}, 0.03f);
}

TEST(OffscreenRenderer, ClipsToTheIntersectionOfPushedRectangles) {
    OffscreenRenderer renderer(40, 40);
    renderer.BeginFrame(kBlack);
    renderer.PushClip(ScreenRect{0, 0, 20, 40});
    // An inner clip can only narrow the outer one: together they leave x 10 to 19 and y 0 to 19,
    // so only that part of the full-size fill turns red.
    renderer.PushClip(ScreenRect{10, 0, 30, 20});
    renderer.FillRect(ScreenRect{0, 0, 40, 40}, kRed);
    renderer.PopClip();
    renderer.FillRect(ScreenRect{0, 30, 40, 10}, kGreen);
    // This clip shares nothing with the outer one. The empty intersection must stop all drawing
    // and not be taken for no clipping at all, or white would cover the points checked below.
    renderer.PushClip(ScreenRect{100, 100, 5, 5});
    renderer.FillRect(ScreenRect{0, 0, 40, 40}, kWhite);
    renderer.PopClip();
    // The second pop in a row removes the outer clip as well, which lets the blue rectangle appear
    // at x 30, beyond the outer clip's edge at 20.
    renderer.PopClip();
    renderer.FillRect(ScreenRect{30, 30, 10, 10}, kBlue);
    renderer.EndFrame();
    const Image frame = renderer.ReadImage();

    const struct {
        int x, y;
        Color expected;
    } cases[] = {
        {15, 5, kRed},                      // inside both clips
        {5, 5, kBlack},                     // outside the inner one
        {25, 5, kBlack},                    // outside the outer one
        {15, 25, kBlack},                   // above the inner one
        {5, 35, kGreen},                    // the outer clip alone
        {25, 35, kBlack}, {35, 35, kBlue},  // no clip any more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ExpectColor(At(frame, c.x, c.y), c.expected);
    }
}

TEST(OffscreenRenderer, SavesTheFrameAsPng) {
    OffscreenRenderer renderer(16, 16);
    renderer.BeginFrame(kBlack);
    // Fills the upper half, y 8 to 15 from the bottom, which has to end up in the first rows of
    // the file.
    renderer.FillRect(ScreenRect{0, 8, 16, 8}, kGreen);
    renderer.EndFrame();
    const auto path = std::filesystem::temp_directory_path() / "offscreen-renderer-test.png";
    std::string error;
    ASSERT_TRUE(renderer.SavePng(path.string(), error)) << error;

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; after the conversion the bytes run red,
    // green, blue, alpha, so index 1 is the first pixel's green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(rgba->w, 16);
    EXPECT_EQ(pixels[1], 255);                   // top row green
    // The pitch is the length of a row in bytes and may exceed width x 4, so the last row is found
    // at 15 x pitch.
    EXPECT_EQ(pixels[15 * rgba->pitch + 1], 0);  // bottom row black
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);

    // A folder that does not exist must make the save return false and leave a reason in error.
    EXPECT_FALSE(renderer.SavePng("/no/such/folder/frame.png", error));
    EXPECT_FALSE(error.empty());
}
