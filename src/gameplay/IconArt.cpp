/*
 * Paints the game's icons from formulas: each icon is a function that Painter calls with a point,
 * x to the right and y upwards, to get its colour. Most shapes are values that are negative inside
 * and grow outwards, so std::min joins two shapes and std::max keeps their overlap. Framed then
 * turns the joined value into a framed picture, which is why parts are joined before framing: the
 * frame follows the whole outline. Stars and triangles only answer inside or outside and get their
 * borders in other ways.
 */
#include "gameplay/IconArt.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "gameplay/ArtShapes.h"
#include "gameplay/Painter.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr engine::Color kGold{0.98f, 0.78f, 0.2f, 1};
constexpr engine::Color kDarkGold{0.72f, 0.5f, 0.08f, 1};
constexpr engine::Color kSilver{0.8f, 0.84f, 0.9f, 1};
constexpr engine::Color kHeart{0.93f, 0.3f, 0.45f, 1};
// Points per pixel along each axis of the interface's own icons, for smooth edges.
constexpr int kSamples = 2;

// Negative inside, zero on the edge. Past a corner it gives the larger of the two overshoots, less
// than the true distance, so borders cut from it keep square corners.
float Box(float x, float y, float cx, float cy, float halfWidth, float halfHeight) {
    return std::max(std::abs(x - cx) - halfWidth, std::abs(y - cy) - halfHeight);
}

float Cross(float ax, float ay, float bx, float by) {
    return ax * by - ay * bx;
}

// A five-pointed star of that outer radius round (cx, cy), a point upwards.
bool InStar(float x, float y, float cx, float cy, float radius) {
    constexpr float kSector = 2.0f * kPi / 5.0f;
    // The angle is measured from straight up. atan2 goes down to -pi, and adding 4 pi keeps the
    // sum positive, since fmod would otherwise return a negative remainder.
    const float angle = std::fmod(std::atan2(y - cy, x - cx) - kPi / 2.0f + 4.0f * kPi, kSector);
    // Folds each sector onto its mirror half, 0 at a point and 36 degrees at an inner corner, so
    // one edge serves all ten.
    const float phi = std::min(angle, kSector - angle);
    // The edge from an outer point (radius, 0) to the inner corner between two points.
    const float inner = 0.42f * radius;
    const float px = inner * std::cos(kSector / 2.0f) - radius;
    const float py = inner * std::sin(kSector / 2.0f);
    // How far the ray at phi travels before it meets the edge line: the full radius at phi 0, and
    // 0.42 of it at 36 degrees.
    const float edge = Cross(radius, 0.0f, px, py) / Cross(std::cos(phi), std::sin(phi), px, py);
    return std::hypot(x - cx, y - cy) < edge;
}

bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    const float d1 = Cross(bx - ax, by - ay, x - ax, y - ay);
    const float d2 = Cross(cx - bx, cy - by, x - bx, y - by);
    const float d3 = Cross(ax - cx, ay - cy, x - cx, y - cy);
    // Accepting either sign makes the order of the corners irrelevant; a point on an edge counts
    // as inside.
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

struct ChestLook {
    engine::Color wood;
    engine::Color bands;
};

// The level chest is of wood with gold bands, the star chest purple with silver bands and a star.
ChestLook LookOf(RewardChestType type) {
    if (type == RewardChestType::Star) return {{0.42f, 0.27f, 0.68f, 1}, kSilver};
    return {{0.58f, 0.34f, 0.15f, 1}, kGold};
}

// The box, its bands and its lock; null where the box is not.
engine::Color ChestBody(const ChestLook& look, RewardChestType type, float x, float y) {
    const float box = Box(x, y, 0, -0.38f, 0.8f, 0.4f);
    // The box reaches from y -0.78 to 0.02, and the next 0.06 around it is the ink border.
    if (box > 0.06f) return Painter::kClear;
    if (box > 0.0f) return Painter::kInk;
    // Two upright bands, 0.16 wide and centred at x -0.52 and 0.52, and a strip along the top of
    // the box.
    if (std::abs(std::abs(x) - 0.52f) < 0.08f || y > -0.08f) return look.bands;
    const float lock = Box(x, y, 0, -0.28f, 0.16f, 0.18f);
    if (lock < 0) {
        if (type == RewardChestType::Star) return InStar(x, y, 0, -0.26f, 0.14f) ? kGold : Painter::kInk;
        // The keyhole is a small disc joined to a narrow slot below it.
        return std::hypot(x, y + 0.22f) < 0.05f || Box(x, y, 0, -0.32f, 0.02f, 0.07f) < 0 ? Painter::kInk
                                                                                          : look.bands;
    }
    // A dark line at every 0.25 of height. Adding 4 keeps fmod's argument positive for the
    // negative y of the box.
    const bool plank = std::fmod(y + 4.0f, 0.25f) < 0.03f;
    return plank ? Painter::Scale(look.wood, 0.75f) : look.wood;
}

engine::Color ClosedLid(const ChestLook& look, float x, float y) {
    // An ellipse rounds the box's shoulders: the lid is flat at y 0.44 in the middle and falls to
    // about 0.29 at x 0.8.
    const float lid = std::max(Box(x, y, 0, 0.2f, 0.8f, 0.24f), std::hypot(x * 0.55f, y - 0.05f) - 0.5f);
    if (lid > 0.06f) return Painter::kClear;
    if (lid > 0.0f) return Painter::kInk;
    if (std::abs(std::abs(x) - 0.52f) < 0.08f) return look.bands;
    return Painter::Scale(look.wood, 1.12f);
}

// Thrown back, showing its dark inside, over a heap of shining coins.
engine::Color OpenLid(const ChestLook& look, float x, float y) {
    // The half width shrinks as y grows, from 0.78 near the hinge to about 0.72 at the top, so the
    // lid seems to lean away.
    const float lid = Box(x, y, 0, 0.58f, 0.78f - 0.12f * (y - 0.35f), 0.24f);
    if (lid < 0) return std::abs(std::abs(x) - 0.5f) < 0.07f ? look.bands : Painter::Scale(look.wood, 0.45f);
    if (lid < 0.06f) return Painter::kInk;
    // The upper half of an ellipse, up to y 0.34 in the middle and 0.7 to each side at its base.
    const float heap = std::hypot(x * 0.6f, y + 0.08f) - 0.42f;
    if (heap < 0 && y > -0.08f) {
        // Columns 0.3 wide each carry an arc round their own centre. As 4 leaves 0.1 when divided
        // by 0.3, the arc lies at distances from 0.2 to 0.24.
        const bool rim = std::fmod(std::hypot(std::fmod(x + 4.0f, 0.3f) - 0.15f, y) + 4.0f, 0.3f) < 0.04f;
        return rim ? kDarkGold : kGold;
    }
    // Rays fan out from (0, -0.1), one every 30 degrees and about 13 degrees wide, and fade out of
    // the picture at radius 0.98.
    const float ray = std::fmod(std::atan2(y + 0.1f, x) + 4.0f * kPi, kPi / 6.0f);
    if (y > 0.0f && ray < kPi / 14.0f && std::hypot(x, y) < 0.98f) return {1, 0.92f, 0.5f, 0.8f};
    return Painter::kClear;
}

// A heart: two lobes over a point; nearly a distance, negative inside.
float HeartDistance(float x, float y) {
    const float lobes = std::hypot(std::abs(x) - 0.38f, y - 0.25f) - 0.44f;
    // Below y 0 the sides close in to a tip near y -0.86. Above it the doubled y narrows this part
    // quickly, leaving the upper outline to the lobes.
    const float point = std::abs(x) + std::max(0.0f, -y) * 0.95f - 0.82f + std::max(0.0f, y) * 2.0f;
    return std::min(lobes, std::max(point, y - 0.3f));
}

// Lighter towards the top left, as lit from there.
engine::Color Lit(engine::Color base, float x, float y) {
    // The factor is 1.1 at (-0.4, 0.4) and drops by 0.25 per unit of distance, to about 0.82 at
    // (0.4, -0.4).
    return Painter::Scale(base, 1.1f - 0.25f * std::hypot(x + 0.4f, y - 0.4f));
}

// The shape (negative inside) in white, for the image's tint.
std::shared_ptr<engine::Image> Silhouette(float (*shape)(glm::vec2)) {
    // The shape is a plain function pointer, so callers can pass only lambdas without captures.
    return Painter::Paint(
        IconArt::kSize,
        [shape](float x, float y) {
            return shape({x, y}) > 0 ? Painter::kClear : Painter::kWhite;
        },
        kSamples);
}

}  // namespace

std::shared_ptr<engine::Image> IconArt::Chest(RewardChestType type, bool open) {
    const ChestLook look = LookOf(type);
    return Painter::Paint(kSize, [&](float x, float y) {
        const engine::Color body = ChestBody(look, type, x, y);
        // The body wins wherever it is painted, which hides the lower edge of the lid or of the
        // coin heap behind it.
        if (body.a > 0) return body;
        return open ? OpenLid(look, x, y) : ClosedLid(look, x, y);
    });
}

std::shared_ptr<engine::Image> IconArt::Coin() {
    return Painter::Paint(kSize, [](float x, float y) {
        const float r = std::hypot(x, y);
        if (InStar(x, y, 0, 0, 0.42f)) return kDarkGold;
        if (r < 0.7f && r > 0.62f) return kDarkGold;
        return Painter::Framed(r - 0.86f, 0.08f,
                               Painter::Scale(kGold, 1.0f - 0.2f * std::hypot(x + 0.4f, y - 0.4f)));
    });
}

std::shared_ptr<engine::Image> IconArt::InfiniteEnergy() {
    return Painter::Paint(kSize, [](float x, float y) {
        const float heart = HeartDistance(x, y);
        // The sign of infinity: a lemniscate, drawn where its level set is near.
        const float a2 = 0.2f;
        const float cy = y + 0.05f;
        const float r2 = x * x + cy * cy;
        // f is zero on the curve, which crosses the x axis at about -0.45, 0 and 0.45. gx and gy
        // are its slopes.
        const float f = r2 * r2 - a2 * (x * x - cy * cy);
        const float gx = 4.0f * x * r2 - 2.0f * a2 * x;
        const float gy = 4.0f * cy * r2 + 2.0f * a2 * cy;
        // Dividing f by the length of its slope approximates the distance, so the stroke stays
        // about 0.065 to each side. The slope vanishes at the crossing, and the floor of 0.05
        // keeps that point filled.
        const bool loop = std::abs(f) < 0.065f * std::max(std::hypot(gx, gy), 0.05f);
        const engine::Color face = loop && heart < -0.1f ? Painter::kWhite : kHeart;
        return Painter::Framed(heart, 0.08f, face);
    });
}

std::shared_ptr<engine::Image> IconArt::Undo() {
    return Painter::Paint(kSize, [](float x, float y) {
        const engine::Color arrow{0.85f, 0.92f, 1.0f, 1};
        // Most of a ring, turning the other way round from its end at the top, where the head points.
        constexpr float kEnd = kPi * 0.6f;
        constexpr float kRadius = 0.5f;
        const float angle = std::atan2(y, x);
        const bool onArc = angle > -kPi * 0.8f && angle < kEnd;
        // The arc runs from -144 to 108 degrees; elsewhere 1 stands for far outside. Taking the
        // absolute distance from the circle makes a band 0.13 to each side.
        const float ring = onArc ? std::abs(std::hypot(x, y) - kRadius) - 0.13f : 1.0f;
        const float ex = kRadius * std::cos(kEnd);
        const float ey = kRadius * std::sin(kEnd);
        const float tx = -std::sin(kEnd);
        const float ty = std::cos(kEnd);
        const float rx = std::cos(kEnd);
        const float ry = std::sin(kEnd);
        // The tip lies 0.36 along the tangent from the arc's end, and the base reaches 0.3 to each
        // side across the ring, wider than the band itself.
        const bool head = InTriangle(x, y, ex + 0.36f * tx, ey + 0.36f * ty, ex + 0.3f * rx, ey + 0.3f * ry,
                                     ex - 0.3f * rx, ey - 0.3f * ry);
        // The triangle test gives no distance, so -1 marks a point well inside.
        return Painter::Framed(head ? -1.0f : ring, 0.07f, arrow);
    });
}

std::shared_ptr<engine::Image> IconArt::Energy() {
    return Painter::Paint(
        kSize,
        [](float x, float y) { return Painter::Framed(HeartDistance(x, y), 0.08f, Lit(kHeart, x, y)); },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::Star() {
    return Painter::Paint(
        kSize,
        [](float x, float y) {
            // InStar gives no distance to frame with, so a larger ink star behind this one forms
            // the border. The centre sits 0.06 low because a star reaches further up than down.
            if (InStar(x, y, 0, -0.06f, 0.86f)) return Lit({1.0f, 0.82f, 0.2f, 1}, x, y);
            return InStar(x, y, 0, -0.06f, 0.98f) ? Painter::kInk : Painter::kClear;
        },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::Hand() {
    return Painter::Paint(
        kSize,
        [](float x, float y) {
            const glm::vec2 p(x, y);
            const float palm = ArtShapes::RoundedBox(p, {0.05f, -0.42f}, {0.42f, 0.42f}, 0.22f);
            const float finger = ArtShapes::RoundedBox(p, {-0.2f, 0.28f}, {0.14f, 0.56f}, 0.14f);
            const float thumb = ArtShapes::Segment(p, {-0.36f, -0.36f}, {-0.66f, -0.02f}, 0.26f);
            const float knuckles = std::min(ArtShapes::Circle(p, {0.06f, 0.0f}, 0.14f),
                                            ArtShapes::Circle(p, {0.3f, -0.04f}, 0.13f));
            // The folded fingers show as a line across the back of the hand.
            const bool crease = std::abs(y + 0.16f) < 0.025f && x > -0.05f && x < 0.4f;
            // One minimum over all parts gives the hand a single outline, with no borders where
            // the fingers meet the palm.
            return Painter::Framed(std::min({palm, finger, thumb, knuckles}), 0.08f,
                                   crease ? Painter::kInk : Lit({1.0f, 0.84f, 0.68f, 1}, x, y));
        },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::Clock() {
    return Painter::Paint(
        kSize,
        [](float x, float y) {
            const glm::vec2 p(x, y);
            // The longer hand points up and the shorter one right, so the clock shows three.
            const float hands = std::min(ArtShapes::Segment(p, {0, 0}, {0, 0.56f}, 0.12f),
                                         ArtShapes::Segment(p, {0, 0}, {0.4f, 0.0f}, 0.12f));
            // Beyond radius 0.72 the face is ink too, which thickens the rim.
            const bool ink = hands < 0 || glm::length(p) > 0.72f;
            return Painter::Framed(ArtShapes::Circle(p, {0, 0}, 0.84f), 0.08f,
                                   ink ? Painter::kInk : Lit({0.98f, 0.95f, 0.88f, 1}, x, y));
        },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::Moves() {
    return Painter::Paint(
        kSize,
        [](float x, float y) {
            const glm::vec2 p(x, y);
            const float ball = ArtShapes::Circle(p, {0.28f, 0.28f}, 0.52f);
            float trail = ball;
            for (float offset : {-0.3f, 0.0f, 0.3f}) {
                // The offsets run at right angles to the ball's diagonal path, giving three
                // parallel streaks 0.3 apart.
                const glm::vec2 side = offset * glm::vec2(0.7071f, -0.7071f);
                trail = std::min(trail, ArtShapes::Segment(p, glm::vec2(-0.1f, -0.1f) + side,
                                                           glm::vec2(-0.7f, -0.7f) + side, 0.1f));
            }
            // The colour is chosen by the ball alone, so it covers the streaks that run under it.
            const engine::Color face =
                ball < 0 ? Lit({0.3f, 0.75f, 0.95f, 1}, x, y) : engine::Color{0.75f, 0.85f, 1, 1};
            return Painter::Framed(trail, 0.08f, face);
        },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::Check() {
    return Painter::Paint(
        kSize,
        [](float x, float y) {
            const glm::vec2 p(x, y);
            // Both strokes share the point (-0.12, -0.3), so the tick has no gap at its bend.
            const float tick = std::min(ArtShapes::Segment(p, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.2f),
                                        ArtShapes::Segment(p, {-0.12f, -0.3f}, {0.44f, 0.36f}, 0.2f));
            return Painter::Framed(ArtShapes::Circle(p, {0, 0}, 0.84f), 0.08f,
                                   tick < 0 ? Painter::kWhite : Lit({0.2f, 0.72f, 0.35f, 1}, x, y));
        },
        kSamples);
}

std::shared_ptr<engine::Image> IconArt::PlayShape() {
    return Silhouette([](glm::vec2 p) {
        // Subtracting 0.06 moves the triangle's edge outwards by that much.
        return ArtShapes::Polygon(p, {{-0.55f, 0.75f}, {-0.55f, -0.75f}, {0.75f, 0.0f}}) - 0.06f;
    });
}

std::shared_ptr<engine::Image> IconArt::BagShape() {
    return Silhouette([](glm::vec2 p) {
        // The bag's top edge is at -0.2 + 0.62 = 0.42, the height of the handle's centre, so the
        // half ring stands directly on it.
        const float bag = ArtShapes::RoundedBox(p, {0.0f, -0.2f}, {0.72f, 0.62f}, 0.14f);
        // The top half of a ring.
        const float handle =
            std::max(std::abs(ArtShapes::Circle(p, {0.0f, 0.42f}, 0.34f)) - 0.08f, 0.42f - p.y);
        return std::min(bag, handle);
    });
}

std::shared_ptr<engine::Image> IconArt::TrophyShape() {
    return Silhouette([](glm::vec2 p) {
        const float cup = ArtShapes::Polygon(
            p, {{-0.6f, 0.8f}, {0.6f, 0.8f}, {0.4f, 0.05f}, {0.12f, -0.1f}, {-0.12f, -0.1f}, {-0.4f, 0.05f}});
        // The stem spans y -0.68 to -0.08 and so overlaps the cup's bottom at -0.1 and the base's
        // top at -0.66, which keeps the silhouette in one piece.
        const float stem = ArtShapes::RoundedBox(p, {0.0f, -0.38f}, {0.1f, 0.3f}, 0.02f);
        const float base = ArtShapes::RoundedBox(p, {0.0f, -0.78f}, {0.45f, 0.12f}, 0.05f);
        // Each handle is a full ring 0.07 thick to either side of its circle; its inner part
        // disappears into the cup.
        const float handles = std::min(std::abs(ArtShapes::Circle(p, {-0.6f, 0.45f}, 0.25f)),
                                       std::abs(ArtShapes::Circle(p, {0.6f, 0.45f}, 0.25f))) -
                              0.07f;
        return std::min({cup, stem, base, handles});
    });
}

std::shared_ptr<engine::Image> IconArt::BallShape() {
    // Negating a circle and taking the maximum subtracts it: at the shine's centre -0.16 becomes
    // 0.16, which counts as outside.
    return Silhouette([](glm::vec2 p) {
        // A ball with a shine cut out of it.
        return std::max(ArtShapes::Circle(p, {0, 0}, 0.82f), -ArtShapes::Circle(p, {-0.3f, 0.3f}, 0.16f));
    });
}
