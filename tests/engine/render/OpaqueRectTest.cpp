/*
 * Draws each opaque, axis-aligned rectangle twice, as two separate three-index calls and as one
 * six-index call, and requires the two pictures to match byte for byte. Both ways start from a
 * fresh renderer with the same size, background and clip, so a difference can come only from how
 * the geometry was submitted. The corners go round from bottom-left, and both ways cut the quad
 * along the diagonal from corner 0 to corner 2.
 */
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenRenderer.h"

using engine::Color;
using engine::Image;
using engine::OffscreenRenderer;
using engine::Vertex;

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 40;
constexpr Color kBackground{0.2f, 0.3f, 0.4f, 1.0f};

// The quad's two triangles, each drawn on its own, as the renderer draws any triangle.
Image AsTriangles(const Vertex (&quad)[4], const engine::ScreenRect* clip) {
    OffscreenRenderer renderer(kWidth, kHeight);
    renderer.BeginFrame(kBackground);
    // The clip has to follow BeginFrame and is left pushed, since this renderer draws one frame
    // and is then discarded.
    if (clip) renderer.PushClip(*clip);
    static constexpr int kIndices[3] = {0, 1, 2};
    const Vertex first[3] = {quad[0], quad[1], quad[2]}, second[3] = {quad[0], quad[2], quad[3]};
    renderer.DrawGeometry(nullptr, first, kIndices);
    renderer.DrawGeometry(nullptr, second, kIndices);
    renderer.EndFrame();
    return renderer.ReadImage();
}

Image AsQuad(const Vertex (&quad)[4], const engine::ScreenRect* clip) {
    OffscreenRenderer renderer(kWidth, kHeight);
    renderer.BeginFrame(kBackground);
    if (clip) renderer.PushClip(*clip);
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawGeometry(nullptr, quad, kIndices);
    renderer.EndFrame();
    return renderer.ReadImage();
}

}  // namespace

TEST(OpaqueRect, ChangesTheSamePixelsAsItsTriangles) {
    struct Case {
        float left, bottom, right, top;
    };
    // Whole pixels, thinner than a pixel, partly and wholly outside the image.
    std::vector<Case> cases = {{2, 3, 20, 30},           {2.2f, 3.7f, 2.8f, 30.1f}, {4.5f, 6.2f, 25.5f, 6.9f},
                               {-7.5f, -3.2f, 9.6f, 50}, {-20, -20, -1.5f, -0.5f},  {0, 0, kWidth, kHeight}};
    // And fractional corners anywhere.
    std::mt19937 random(17);
    std::uniform_real_distribution<float> x(-10.0f, kWidth + 10.0f), y(-10.0f, kHeight + 10.0f);
    for (int run = 0; run < 300; ++run) {
        float left = x(random), right = x(random), bottom = y(random), top = y(random);
        // Keeps corner 0 at the bottom-left, so random quads are wound the same way as the fixed
        // ones.
        if (left > right) std::swap(left, right);
        if (bottom > top) std::swap(bottom, top);
        cases.push_back({left, bottom, right, top});
    }
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    // Spans x 5.5 to 35.5 and y 4.25 to 24.25: case 0, from 2, 3 to 20, 30, is cut on every side
    // but the right.
    const engine::ScreenRect clip{5.5f, 4.25f, 30.0f, 20.0f};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Alpha stays 1, since only opaque quads are compared here.
        const Color color{channel(random), channel(random), channel(random), 1.0f};
        const Vertex quad[4] = {{{c.left, c.bottom}, color},
                                {{c.right, c.bottom}, color},
                                {{c.right, c.top}, color},
                                {{c.left, c.top}, color}};
        // Every third one clipped.
        const engine::ScreenRect* clipped = i % 3 == 0 ? &clip : nullptr;
        const Image expected = AsTriangles(quad, clipped), drawn = AsQuad(quad, clipped);
        ASSERT_TRUE(drawn.Bytes() == expected.Bytes())
            << "case " << i << ": " << c.left << ", " << c.bottom << " to " << c.right << ", " << c.top;
    }
}
