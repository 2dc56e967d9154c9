/*
 * Paints the aim arrow and the thorn border by giving Painter a function that picks a colour for
 * one point at a time. Each picture is wrapped in a sprite scaled to world units from the
 * constants in the header. Both sprites are function-local statics, so the painting runs on the
 * first call and later calls share the result.
 */
#include "gameplay/LevelArt.h"

#include <cmath>
#include <glm/glm.hpp>

#include "gameplay/ArtShapes.h"
#include "gameplay/Painter.h"

namespace {

constexpr int kSamples = 2;
constexpr int kArrowPixels = 256;
constexpr int kThornPixels = 512;
constexpr int kThornCount = 40;
constexpr engine::Color kThornColor{0.88f, 0.86f, 0.92f, 1.0f};
constexpr engine::Color kThornShade{0.62f, 0.58f, 0.7f, 1.0f};
constexpr engine::Color kArrowColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color kArrowRim{0.1f, 0.1f, 0.15f, 0.6f};

std::shared_ptr<engine::Sprite> WorldSprite(const char* name, std::shared_ptr<engine::Image> image,
                                            float sizeInUnits) {
    auto sprite = engine::Sprite::FromImage(name, std::move(image));
    // The picture's full width spans sizeInUnits: the 256-pixel arrow over 2.65 - 0.6 = 2.05 units
    // gives about 125 pixels a unit.
    sprite->pixelsPerUnit = static_cast<float>(sprite->region.width) / sizeInUnits;
    return sprite;
}

}  // namespace

std::shared_ptr<const engine::Sprite> LevelArt::AimArrow() {
    static const auto sprite = [] {
        auto image = Painter::Paint(
            kArrowPixels,
            [](float x, float y) {
                const glm::vec2 p(x, y);
                // A head at the top, a line of dots down to the bottom.
                float d = ArtShapes::Polygon(p, {{0.0f, 0.98f}, {-0.16f, 0.66f}, {0.16f, 0.66f}});
                // Nine dots, from 0.5 down to -0.86; taking the smallest distance joins them and
                // the head into one shape.
                for (float dot = 0.5f; dot > -0.95f; dot -= 0.17f)
                    d = std::min(d, ArtShapes::Circle(p, {0.0f, dot}, 0.05f));
                // Up to 0.015 outside the shape is the dark rim, and zero or less is the fill.
                if (d > 0.015f) return Painter::kClear;
                return d > 0 ? kArrowRim : kArrowColor;
            },
            kSamples);
        return WorldSprite("AimArrow", std::move(image), kArrowEnd - kArrowStart);
    }();
    return sprite;
}

std::shared_ptr<const engine::Sprite> LevelArt::Thorns() {
    static const auto sprite = [] {
        auto image = Painter::Paint(
            kThornPixels,
            [](float x, float y) {
                const glm::vec2 p(x, y);
                const float r = glm::length(p);
                if (r > 0.99f) return Painter::kClear;
                if (r > 0.95f) return r > 0.975f ? kThornShade : kThornColor;
                // Each thorn narrows from the band to its point.
                const float turns = (ArtShapes::AngleFromUp(p) + 180.0f) / 360.0f * kThornCount;
                // 0 on a thorn's middle line, 1 at its edges. The middle reaches in to 0.95 - 0.07
                // = 0.88, halfway out to 0.915, and the edges stay at the band.
                const float across = std::abs(turns - std::floor(turns) - 0.5f) * 2.0f;
                if (r < 0.95f - 0.07f * (1.0f - across)) return Painter::kClear;
                return across < 0.25f ? kThornColor : kThornShade;
            },
            kSamples);
        return WorldSprite("Thorns", std::move(image), 2.0f * kThornRadius);
    }();
    return sprite;
}
