/*
 * Measures how much of a region of a captured frame shows a wanted colour, a wanted hue or the
 * same pixels as another frame. The public measures hand two predicates to one shared loop: the
 * first decides in screen points whether a pixel's centre belongs to the area, the second judges
 * the pixel by its column and row in the image. A region that covers no pixel yields 0, so a check
 * for a low share passes on it.
 */
#include "ScreenPicture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/render/ImageFile.h"

namespace {

// The spread between the strongest and the weakest channel below which a pixel has no clear hue;
// the window's dark blue background sits just under it.
constexpr float kMinChroma = 0.18f;

}  // namespace

ScreenPicture ScreenPicture::Kept(engine::Image image, const std::string& file) {
    ScreenPicture picture(std::move(image));
    const std::string path = (std::filesystem::path(::testing::TempDir()) / file).string();
    std::string error;
    // A failed save fails the test without stopping it, as the fatal ASSERT form needs a function
    // that returns void.
    EXPECT_TRUE(engine::ImageFile::SavePng(picture.Image(), path, error)) << error;
    std::cout << "The frame is in " << path << '\n';
    return picture;
}

float ScreenPicture::ShareNear(const engine::ScreenRect& area, const engine::Color& colour,
                               float tolerance) const {
    return Share(
        area, [](glm::vec2) { return true; },
        [&](glm::ivec2 pixel) { return Near(_image.GetPixel(pixel.x, pixel.y), colour, tolerance); });
}

float ScreenPicture::ShareLike(const ScreenPicture& other, const engine::ScreenRect& area,
                               float tolerance) const {
    // Pictures of different sizes count as wholly unlike, which also keeps the reads below within
    // both images.
    if (other.Size() != Size()) return 0.0f;
    return Share(
        area, [](glm::vec2) { return true; },
        [&](glm::ivec2 pixel) {
            return Near(_image.GetPixel(pixel.x, pixel.y), other._image.GetPixel(pixel.x, pixel.y),
                        tolerance);
        });
}

float ScreenPicture::ShareOfHue(glm::vec2 centre, float radius, const engine::Color& colour,
                                float tolerance) const {
    const std::optional<float> wanted = HueOf(colour);
    if (!wanted) return 0.0f;
    const engine::ScreenRect bounds{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    return Share(
        bounds, [&](glm::vec2 point) { return glm::distance(point, centre) <= radius; },
        [&](glm::ivec2 pixel) {
            const std::optional<float> hue = HueOf(_image.GetPixel(pixel.x, pixel.y));
            if (!hue) return false;
            const float apart = std::abs(*hue - *wanted);
            // Hues wrap at 360, so the shorter way round counts: 355 and 5 are 350 apart directly
            // but 10 this way.
            return std::min(apart, 360.0f - apart) <= tolerance;
        });
}

std::optional<float> ScreenPicture::HueOf(const engine::Color& colour) {
    const float high = std::max({colour.r, colour.g, colour.b});
    const float chroma = high - std::min({colour.r, colour.g, colour.b});
    // Leaving here also keeps the divisions below from dividing by zero.
    if (chroma < kMinChroma) return std::nullopt;
    float sector;
    // With more blue than green the quotient is negative, and adding 6 wraps it: (1, 0, 0.5) gives
    // -0.5, then 5.5, which is 330 degrees.
    if (high == colour.r)
        sector = std::fmod((colour.g - colour.b) / chroma + 6.0f, 6.0f);
    else if (high == colour.g)
        sector = (colour.b - colour.r) / chroma + 2.0f;
    else
        sector = (colour.r - colour.g) / chroma + 4.0f;
    return sector * 60.0f;
}

float ScreenPicture::Share(const engine::ScreenRect& bounds, const std::function<bool(glm::vec2)>& inArea,
                           const std::function<bool(glm::ivec2)>& counted) const {
    // Only pixels wholly within the bounds are kept: x 2.3 and width 5 give columns 3 to 6.
    const int left = std::max(0, static_cast<int>(std::ceil(bounds.x)));
    const int right = std::min(_image.Width(), static_cast<int>(std::floor(bounds.x + bounds.width)));
    const int bottom = std::max(0, static_cast<int>(std::ceil(bounds.y)));
    const int top = std::min(_image.Height(), static_cast<int>(std::floor(bounds.y + bounds.height)));
    int inside = 0, matching = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const glm::vec2 point(x + 0.5f, y + 0.5f);
            if (!inArea(point)) continue;
            ++inside;
            // Turns the row over: in an image 100 high, y 0 is row 99.
            if (counted({x, _image.Height() - 1 - y})) ++matching;
        }
    }
    return inside > 0 ? static_cast<float>(matching) / static_cast<float>(inside) : 0.0f;
}

bool ScreenPicture::Near(const engine::Color& a, const engine::Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
