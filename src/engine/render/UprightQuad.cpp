#include "engine/render/UprightQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Texture coordinates come from whole texels divided by the region's size, so they land within
// float rounding of a texel's edge.
constexpr float kTexelTolerance = 1e-3f;

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// SDL's software triangles truncate their corners to whole pixels.
int WholePixel(float coordinate) {
    return static_cast<int>(coordinate);
}

std::optional<int> WholeTexel(float texel) {
    const float rounded = std::round(texel);
    if (std::abs(texel - rounded) > kTexelTolerance) return std::nullopt;
    return static_cast<int>(rounded);
}

// One texel coordinate per side: the two corners on each side must agree.
class SideTexels {
public:
    bool Add(bool lowSide, float texel) {
        std::optional<float>& side = lowSide ? _low : _high;
        if (side && *side != texel) return false;
        side = texel;
        return true;
    }
    // The first texel and the count, when the block is whole and not flipped.
    std::optional<std::pair<int, int>> Span() const {
        if (!_low || !_high) return std::nullopt;
        const std::optional<int> low = WholeTexel(*_low), high = WholeTexel(*_high);
        if (!low || !high || *high <= *low) return std::nullopt;
        return std::pair{*low, *high - *low};
    }

private:
    std::optional<float> _low, _high;
};

}  // namespace

std::optional<UprightQuad> UprightQuad::Find(std::span<const SDL_Vertex> points,
                                             std::span<const Vertex> vertices, std::span<const int> six,
                                             const PixelRect* region) {
    if (six.size() != 6 || six[3] != six[0] || six[4] != six[2]) return std::nullopt;
    const int corners[4] = {six[0], six[1], six[2], six[5]};
    for (int k : corners)
        if (k < 0 || static_cast<size_t>(k) >= points.size()) return std::nullopt;
    const SDL_FPoint &a = points[corners[0]].position, &b = points[corners[1]].position,
                     &c = points[corners[2]].position, &d = points[corners[3]].position;
    const bool rowFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool columnFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (!rowFirst && !columnFirst) return std::nullopt;
    const float left = std::min(a.x, c.x), right = std::max(a.x, c.x);
    const float top = std::min(a.y, c.y), bottom = std::max(a.y, c.y);
    if (!(left < right) || !(top < bottom)) return std::nullopt;
    const SDL_Color color = points[corners[0]].color;
    for (int k : corners)
        if (!SameColor(points[k].color, color)) return std::nullopt;

    UprightQuad quad;
    quad.color = color;
    quad.target = SDL_Rect{WholePixel(left), WholePixel(top), WholePixel(right) - WholePixel(left),
                           WholePixel(bottom) - WholePixel(top)};
    if (!region) return quad;
    // The sprite's v runs up from the region's bottom; the image's rows run down from its top.
    SideTexels columns, rows;
    for (int k : corners) {
        const glm::vec2 uv = vertices[k].uv;
        const float column = static_cast<float>(region->x) + uv.x * static_cast<float>(region->width);
        const float row = static_cast<float>(region->y) + (1.0f - uv.y) * static_cast<float>(region->height);
        if (!columns.Add(points[k].position.x == left, column) || !rows.Add(points[k].position.y == top, row))
            return std::nullopt;
    }
    const auto across = columns.Span(), down = rows.Span();
    if (!across || !down) return std::nullopt;
    quad.source = SDL_Rect{across->first, down->first, across->second, down->second};
    // Beyond the region SDL would clip the block, not repeat or stretch it as the triangles do.
    const SDL_Rect bounds{region->x, region->y, region->width, region->height};
    SDL_Rect inside;
    if (!SDL_IntersectRect(&quad.source, &bounds, &inside) || !SDL_RectEquals(&inside, &quad.source))
        return std::nullopt;
    return quad;
}

}  // namespace engine
