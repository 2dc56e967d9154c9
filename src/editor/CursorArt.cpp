#include "editor/CursorArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "gameplay/BallArt.h"
#include "gameplay/BallId.h"

namespace {

const engine::Color kClear{0, 0, 0, 0};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kInk{0.08f, 0.08f, 0.1f, 1};

// The arrow's outline in pixels from the picture's top-left, its tip on the corner.
constexpr std::array<glm::vec2, 7> kArrow{{{1, 1}, {1, 24}, {7, 18}, {11, 28}, {15, 26}, {11, 17}, {18, 17}}};
// The ink round every white stroke, in pixels.
constexpr float kInkWidth = 1.5f;

// How far a pixel centre lies inside a shape (negative outside), in pixels from the top-left.
using Depth = std::function<float(glm::vec2 pixel)>;

// White where the pixel lies deeper than the ink, ink along the edge, clear outside.
std::shared_ptr<engine::Image> Paint(const Depth& depth) {
    auto image = std::make_shared<engine::Image>(CursorArt::kSize, CursorArt::kSize);
    for (int y = 0; y < CursorArt::kSize; ++y) {
        for (int x = 0; x < CursorArt::kSize; ++x) {
            const float inside = depth({x + 0.5f, y + 0.5f});
            image->SetPixel(x, y, inside < 0 ? kClear : inside < kInkWidth ? kInk : kWhite);
        }
    }
    return image;
}

float DistanceToSegment(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 along = b - a;
    const float t = std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(point, a + t * along);
}

float ArrowDepth(glm::vec2 point) {
    bool inside = false;
    float edge = 1e9f;
    for (std::size_t i = 0, j = kArrow.size() - 1; i < kArrow.size(); j = i++) {
        const glm::vec2 a = kArrow[i], b = kArrow[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        edge = std::min(edge, DistanceToSegment(point, a, b));
    }
    return inside ? edge : -edge;
}

// A ring with four ticks, each a white stroke inked on both sides.
float CrosshairDepth(glm::vec2 point) {
    constexpr float kHalfStroke = 1.0f + kInkWidth;
    const glm::vec2 centre(CursorArt::kSize / 2.0f);
    const glm::vec2 d = point - centre;
    const float ring = std::abs(glm::length(d) - 9.0f);
    const float across = std::min(std::abs(d.x), std::abs(d.y));
    const float along = std::max(std::abs(d.x), std::abs(d.y));
    const float tick = along > 4.0f && along < 15.0f ? across : 1e9f;
    return kHalfStroke - std::min(ring, tick);
}

}  // namespace

std::vector<CursorPicture> CursorArt::Pictures() {
    return {
        {Paint(&ArrowDepth), {0.0f, 1.0f}},
        {Paint(&CrosshairDepth), {0.5f, 0.5f}},
        {BallArt::ColourBall(BallId::Yellow, 0), {0.5f, 0.5f}},
    };
}
