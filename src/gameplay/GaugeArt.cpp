/*
 * Paints the gauge's tiles and needle by giving Painter a function from a point to a colour, with
 * the picture's centre at (0, 0) and its edges at -1 and 1. Both kinds are painted on first
 * request and kept in function statics, so later callers share the same sprite.
 */
#include "gameplay/GaugeArt.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <map>
#include <tuple>

#include <fmt/format.h>

#include "gameplay/ArtShapes.h"
#include "gameplay/Painter.h"

namespace {

constexpr int kTileSize = 320;
constexpr int kNeedleSize = 256;
constexpr int kSamples = 2;
// Between two tiles, in degrees.
constexpr float kGap = 1.0f;
constexpr float kRim = 0.03f;
constexpr engine::Color kEdge{1.0f, 1.0f, 1.0f, 0.55f};

std::shared_ptr<const engine::Sprite> PaintTile(float startAngle, float endAngle, float innerRadius,
                                                float outerRadius) {
    auto image = Painter::Paint(
        kTileSize,
        [=](float x, float y) {
            const glm::vec2 p(x, y);
            const float r = glm::length(p);
            const float angle = ArtShapes::AngleFromUp(p);
            // Angles run downwards, so startAngle is the larger one. Each side gives up half the
            // gap: a tile from 90 to 45 fills 89.5 to 45.5, and its neighbour from 45 begins at
            // 44.5, one degree away.
            if (r < innerRadius || r > outerRadius || angle > startAngle - kGap / 2 ||
                angle < endAngle + kGap / 2)
                return Painter::kClear;
            // A lighter rim inside and outside.
            return r < innerRadius + kRim || r > outerRadius - kRim ? kEdge : Painter::kWhite;
        },
        kSamples);
    return engine::Sprite::FromImage(fmt::format("GaugeTile{}To{}", startAngle, endAngle), std::move(image));
}

}  // namespace

std::shared_ptr<const engine::Sprite> GaugeArt::Tile(float startAngle, float endAngle, float innerRadius,
                                                     float outerRadius) {
    // Every victory panel of a run draws the same tiles.
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<const engine::Sprite>> painted;
    // The first request for a key inserts a null pointer, which the next line fills through this
    // reference. Keys compare as exact floats, so a slightly different angle paints another tile.
    auto& sprite = painted[{startAngle, endAngle, innerRadius, outerRadius}];
    if (!sprite) sprite = PaintTile(startAngle, endAngle, innerRadius, outerRadius);
    return sprite;
}

std::shared_ptr<const engine::Sprite> GaugeArt::Needle() {
    static const auto sprite = [] {
        // Turns a share of the height into a coordinate between -1 and 1: 0.1 becomes -0.8.
        const float hub = -1.0f + 2.0f * kHubHeight;
        auto image = Painter::Paint(
            kNeedleSize,
            [hub](float x, float y) {
                const glm::vec2 p(x, y);
                const float d =
                    std::min(ArtShapes::Circle(p, {0.0f, hub}, 0.09f),
                             ArtShapes::Polygon(p, {{0.0f, 0.99f}, {-0.055f, hub}, {0.055f, hub}}));
                return Painter::Framed(d, 0.025f, Painter::kWhite);
            },
            kSamples);
        return engine::Sprite::FromImage("GaugeNeedle", std::move(image));
    }();
    return sprite;
}
