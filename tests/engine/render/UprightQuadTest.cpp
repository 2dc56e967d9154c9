#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <SDL_pixels.h>
#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/Sprite.h"

using engine::Color;
using engine::Image;
using engine::OffscreenRenderer;
using engine::Vertex;

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 40;
constexpr Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};
// The offscreen pictures' format and the one a window on a 24-bit display draws in.
constexpr std::uint32_t kFormats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888};

struct Quad {
    float left, bottom, right, top;
};

struct Drawing {
    std::uint32_t format = SDL_PIXELFORMAT_RGBA32;
    const engine::ScreenRect* clip = nullptr;
    const engine::Sprite* sprite = nullptr;
};

// Corners as quads give them: bottom-left, bottom-right, top-right, top-left.
void Corners(const Quad& q, const Color& color, Vertex (&out)[4]) {
    out[0] = {{q.left, q.bottom}, color, {0, 0}};
    out[1] = {{q.right, q.bottom}, color, {1, 0}};
    out[2] = {{q.right, q.top}, color, {1, 1}};
    out[3] = {{q.left, q.top}, color, {0, 1}};
}

// indices: per call, triangles of the quad's corners.
Image Draw(const Drawing& how, const Vertex (&quad)[4], const std::vector<std::vector<int>>& calls) {
    OffscreenRenderer renderer(kWidth, kHeight, how.format);
    renderer.BeginFrame(kBackground);
    if (how.clip) renderer.PushClip(*how.clip);
    for (const std::vector<int>& indices : calls) renderer.DrawGeometry(how.sprite, quad, indices);
    renderer.EndFrame();
    return renderer.ReadImage();
}

// Each triangle on its own, as the renderer draws any triangle, and the two as one quad.
Image AsTriangles(const Drawing& how, const Vertex (&quad)[4]) {
    return Draw(how, quad, {{0, 1, 2}, {0, 2, 3}});
}

Image AsQuad(const Drawing& how, const Vertex (&quad)[4]) {
    return Draw(how, quad, {{0, 1, 2, 0, 2, 3}});
}

std::vector<Quad> FlatCases() {
    // Whole pixels, thinner than a pixel, partly and wholly outside the image.
    std::vector<Quad> cases = {{2, 3, 20, 30},           {2.2f, 3.7f, 2.8f, 30.1f}, {4.5f, 6.2f, 25.5f, 6.9f},
                               {-7.5f, -3.2f, 9.6f, 50}, {-20, -20, -1.5f, -0.5f},  {0, 0, kWidth, kHeight}};
    // And fractional corners anywhere.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> x(-10.0f, kWidth + 10.0f), y(-10.0f, kHeight + 10.0f);
    for (int run = 0; run < 300; ++run) {
        float left = x(random), right = x(random), bottom = y(random), top = y(random);
        if (left > right) std::swap(left, right);
        if (bottom > top) std::swap(bottom, top);
        cases.push_back({left, bottom, right, top});
    }
    return cases;
}

// Opaque ones are filled without blending, translucent ones stay triangles, in either pixel format.
TEST(UprightQuad, AFlatOneChangesTheSamePixelsAsItsTriangles) {
    const std::vector<Quad> cases = FlatCases();
    std::mt19937 random(23);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    const engine::ScreenRect clip{5.5f, 4.25f, 30.0f, 20.0f};
    for (std::uint32_t format : kFormats) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Quad& c = cases[i];
            // Every other one translucent, every third one clipped.
            const float alpha = i % 2 == 0 ? 1.0f : channel(random);
            Vertex quad[4];
            Corners(c, {channel(random), channel(random), channel(random), alpha}, quad);
            const Drawing how{format, i % 3 == 0 ? &clip : nullptr};
            ASSERT_TRUE(AsQuad(how, quad).Bytes() == AsTriangles(how, quad).Bytes())
                << SDL_GetPixelFormatName(format) << " case " << i << ": " << c.left << ", " << c.bottom
                << " to " << c.right << ", " << c.top << " alpha " << alpha;
        }
    }
}

// A picture whose every texel differs from its neighbours, half of them translucent.
std::shared_ptr<engine::Sprite> Checks(int width, int height) {
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y,
                            Color{static_cast<float>(x) / width, static_cast<float>(y) / height,
                                  (x + y) % 2 ? 1.0f : 0.0f, (x + y) % 2 ? 1.0f : 0.5f});
    return engine::Sprite::FromImage("checks", image);
}

// Drawn at whole pixels and its own size, an upright sprite shows each texel once, where it
// belongs; tinted, each is modulated; clipped, the rest stays.
TEST(UprightQuad, ATexturedOneShowsEachTexelAtItsPixel) {
    const auto sprite = Checks(6, 4);
    const Image& texels = *sprite->image;
    const Color tint{0.5f, 1.0f, 1.0f, 1.0f};
    const engine::ScreenRect clip{0, 0, 13, kHeight};
    for (std::uint32_t format : kFormats) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Vertex quad[4];
        Corners({10, 20, 16, 24}, tint, quad);
        const Drawing how{format, &clip, sprite.get()};
        const Image drawn = AsQuad(how, quad);
        // Pixel rows run down from the top: the quad's top (24) is row kHeight - 24.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const Color texel = texels.GetPixel(x, y);
                const Color pixel = drawn.GetPixel(10 + x, kHeight - 24 + y);
                if (x >= 3) {
                    EXPECT_EQ(pixel, drawn.GetPixel(0, 0)) << x << ", " << y << " is clipped away";
                    continue;
                }
                const auto over = [&](float source, float background) {
                    return source * texel.a + background * (1 - texel.a);
                };
                EXPECT_NEAR(pixel.r, over(texel.r * tint.r, kBackground.r), 1.5f / 255) << x << ", " << y;
                EXPECT_NEAR(pixel.g, over(texel.g, kBackground.g), 1.5f / 255) << x << ", " << y;
                EXPECT_NEAR(pixel.b, over(texel.b, kBackground.b), 1.5f / 255) << x << ", " << y;
            }
        }
    }
}

// Turned, flipped, between texels or beyond the sprite: drawn as triangles, over the same area.
TEST(UprightQuad, AnyOtherTexturedQuadIsDrawnAsItsTriangles) {
    const auto sprite = Checks(8, 8);
    Vertex turned[4];
    Corners({10, 10, 26, 26}, {1, 1, 1, 1}, turned);
    for (Vertex& v : turned) v.uv = {v.uv.y, 1 - v.uv.x};
    Vertex flipped[4];
    Corners({10, 10, 26, 26}, {1, 1, 1, 1}, flipped);
    for (Vertex& v : flipped) v.uv.x = 1 - v.uv.x;
    Vertex between[4];
    Corners({10, 10, 26, 26}, {1, 1, 1, 1}, between);
    for (Vertex& v : between) v.uv *= 0.55f;
    Vertex beyond[4];
    Corners({10, 10, 26, 26}, {1, 1, 1, 1}, beyond);
    for (Vertex& v : beyond) v.uv *= 2.0f;
    Vertex slanted[4];
    Corners({10, 10, 26, 26}, {1, 1, 1, 1}, slanted);
    slanted[2].position.x += 3;
    slanted[3].position.x += 3;
    const Vertex* cases[] = {turned, flipped, between, beyond, slanted};
    for (size_t i = 0; i < std::size(cases); ++i) {
        Vertex quad[4];
        std::copy(cases[i], cases[i] + 4, quad);
        const Drawing how{SDL_PIXELFORMAT_RGBA32, nullptr, sprite.get()};
        EXPECT_TRUE(AsQuad(how, quad).Bytes() == AsTriangles(how, quad).Bytes()) << "case " << i;
    }
}

}  // namespace
