/*
 * Draws round avatar pictures from simple shapes. Each shape is a function giving a point's
 * distance from its edge, plus a bounding box; the painter turns that distance into soft-edged
 * coverage and blends the colour over what is already there. Avatar picks a badge colour and a
 * face function from a table, fills the badge and lets the face paint on it. The order of the
 * paint calls is the layering, so moving one changes which parts are hidden.
 */
#include "leaderboards/AvatarArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"
#include "leaderboards/PlayerIconContainer.h"

namespace {

using glm::vec2;
// How far a point lies outside a shape (negative inside), in picture widths, and the box the shape
// stays in; points run from the picture's top-left (0, 0) to its bottom-right (1, 1).
struct Distance {
    // Paint evaluates this only in and just around the box, so a box that is too small cuts the
    // shape off.
    std::function<float(vec2)> outside;
    vec2 min, max;
};

constexpr engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
const engine::Color kInk = Rgb(30, 28, 36);
const engine::Color kWhite = Rgb(250, 250, 250);

Distance Circle(vec2 centre, float radius) {
    return {[=](vec2 p) { return glm::distance(p, centre) - radius; }, centre - radius, centre + radius};
}

Distance Ellipse(vec2 centre, vec2 radii) {
    // The scaled length is 1 on the edge, and the smaller radius turns the rest back into picture
    // widths. Off the shorter axis this is approximate: with radii 0.12 and 0.09, a point 0.13 to
    // the right of the centre gives about 0.0075 instead of 0.01.
    return {[=](vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * std::min(radii.x, radii.y); },
            centre - radii, centre + radii};
}

Distance Box(vec2 centre, vec2 half, float corner) {
    return {[=](vec2 p) {
                // The box is shrunk by the corner radius and grown again at the end, so half
                // already includes the rounding. For half (0.26, 0.25) and corner 0.05, a point
                // 0.28 to the right has q = (0.07, -0.2) and a distance of 0.07 - 0.05 = 0.02.
                const vec2 q = glm::abs(p - centre) - half + vec2(corner);
                return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
            },
            centre - half, centre + half};
}

float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    const vec2 along = b - a;
    // Clamping keeps the nearest point between the two ends, which also gives lines their round
    // caps. The ends must differ, or the division is by zero.
    const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::distance(p, a + t * along);
}

Distance Line(vec2 a, vec2 b, float halfWidth) {
    return {[=](vec2 p) { return SegmentDistance(p, a, b) - halfWidth; }, glm::min(a, b) - halfWidth,
            glm::max(a, b) + halfWidth};
}

Distance Triangle(vec2 a, vec2 b, vec2 c) {
    return {[=](vec2 p) {
                const std::array<vec2, 3> corners{a, b, c};
                bool inside = false;
                float edge = 1e9f;
                // j trails i by one corner, so the pairs are 0-2, 1-0 and 2-1, each edge once.
                for (std::size_t i = 0, j = 2; i < 3; j = i++) {
                    const vec2 u = corners[i], w = corners[j];
                    // Counts the edges crossed to the right of the point; an odd number means
                    // inside. The first test also skips horizontal edges, for which the division
                    // would be by zero.
                    if ((u.y > p.y) != (w.y > p.y) && p.x < (w.x - u.x) * (p.y - u.y) / (w.y - u.y) + u.x)
                        inside = !inside;
                    edge = std::min(edge, SegmentDistance(p, u, w));
                }
                return inside ? -edge : edge;
            },
            glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

// The lower half of a ring: a smile (or, upside down, a frown or a sleepy lid).
Distance Arc(vec2 centre, float radius, float halfWidth, bool lower = true) {
    return {[=](vec2 p) {
                const float ring = std::abs(glm::distance(p, centre) - radius) - halfWidth;
                // y grows downwards, so points below the centre get a negative side. Taking the
                // larger of the two distances keeps only the part of the ring in the chosen half.
                const float side = lower ? centre.y - p.y : p.y - centre.y;
                return std::max(ring, side);
            },
            centre - (radius + halfWidth), centre + (radius + halfWidth)};
}

// Shapes painted in order, each over the ones before, clipped to the round badge.
class Painter {
public:
    static constexpr float kBadgeRadius = 0.49f;

    explicit Painter(engine::Color badge)
        : _image(std::make_shared<engine::Image>(AvatarArt::kSize, AvatarArt::kSize)) {
        // The badge goes down first, so that everything painted later lies on it.
        Paint(Circle({0.5f, 0.5f}, kBadgeRadius), badge);
    }

    void Paint(const Distance& shape, engine::Color colour) {
        constexpr int size = AvatarArt::kSize;
        constexpr float pixel = 1.0f / size;
        // The range is one pixel wider than the box to leave room for the soft edge, then limited
        // to the picture; the upper end is exclusive. At a size of 100, a box from 0.25 to 0.5
        // gives 24 up to 51.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(shape.min * float(size))) - 1, 0);
        const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(shape.max * float(size))) + 1, size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const vec2 p{(x + 0.5f) * pixel, (y + 0.5f) * pixel};
                const float badge = glm::distance(p, vec2(0.5f)) - kBadgeRadius;
                // Multiplying by the badge's own coverage cuts off ears or horns that reach past
                // the disc, with the same soft rim.
                const float coverage = Coverage(shape.outside(p), pixel) * Coverage(badge, pixel);
                if (coverage > 0.0f) Blend(x, y, colour, coverage * colour.a);
            }
        }
    }

    // Two of the shape, mirrored about the picture's middle.
    void PaintPair(const std::function<Distance(float side)>& shape, engine::Color colour) {
        Paint(shape(-1.0f), colour);
        Paint(shape(1.0f), colour);
    }

    std::shared_ptr<engine::Image> Picture() const { return _image; }

private:
    static float Coverage(float distance, float pixel) {
        // Full from half a pixel inside the edge, zero from half a pixel outside, and 0.5 on the
        // edge itself; a quarter pixel inside gives 0.75.
        return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f);
    }

    void Blend(int x, int y, engine::Color colour, float alpha) {
        const engine::Color under = _image->GetPixel(x, y);
        // Colours are stored without their alpha multiplied in, so the mix divides by the
        // resulting alpha. Half coverage over an opaque pixel averages the two colours; over a
        // clear pixel it keeps the new colour and sets only alpha to 0.5. The zero check avoids
        // dividing by an empty result.
        const float outAlpha = alpha + under.a * (1.0f - alpha);
        const auto mix = [&](float top, float bottom) {
            return outAlpha > 0.0f ? (top * alpha + bottom * under.a * (1.0f - alpha)) / outAlpha : 0.0f;
        };
        _image->SetPixel(x, y,
                         {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), outAlpha});
    }

    std::shared_ptr<engine::Image> _image;
};

vec2 Side(float side, float x, float y) {
    // x is the offset from the middle: side -1 with 0.3 gives 0.2, side 1 gives 0.8.
    return {0.5f + side * x, y};
}

void DotEyes(Painter& p, float y = 0.5f, float apart = 0.12f, float size = 0.045f) {
    p.PaintPair([=](float s) { return Circle(Side(s, apart, y), size); }, kInk);
}

void BigEyes(Painter& p, float y, float apart, float size, engine::Color white = kWhite) {
    p.PaintPair([=](float s) { return Circle(Side(s, apart, y), size); }, white);
    // The pupils are half as large as the eyes and sit a fifth of the eye's radius lower.
    p.PaintPair([=](float s) { return Circle(Side(s, apart, y + size * 0.2f), size * 0.5f); }, kInk);
}

void Smile(Painter& p, float y = 0.6f, float width = 0.1f) {
    p.Paint(Arc({0.5f, y}, width, 0.018f), kInk);
}

void Cat(Painter& p) {
    const engine::Color fur = Rgb(245, 150, 60);
    // Ears come before the head, which then covers their inner corners.
    p.PaintPair(
        [&](float s) { return Triangle(Side(s, 0.3f, 0.42f), Side(s, 0.24f, 0.14f), Side(s, 0.08f, 0.32f)); },
        fur);
    p.Paint(Circle({0.5f, 0.56f}, 0.28f), fur);
    DotEyes(p, 0.52f);
    p.Paint(Triangle({0.47f, 0.6f}, {0.53f, 0.6f}, {0.5f, 0.64f}), Rgb(240, 110, 130));
    p.PaintPair([](float s) { return Line(Side(s, 0.14f, 0.64f), Side(s, 0.3f, 0.6f), 0.008f); }, kInk);
    // Offset and radius are both 0.03, so the two small arcs meet in the middle and form one
    // curved mouth.
    p.PaintPair([](float s) { return Arc(Side(s, 0.03f, 0.64f), 0.03f, 0.012f); }, kInk);
}

void Bear(Painter& p) {
    const engine::Color fur = Rgb(140, 90, 55);
    p.PaintPair([&](float s) { return Circle(Side(s, 0.22f, 0.28f), 0.1f); }, fur);
    p.PaintPair([&](float s) { return Circle(Side(s, 0.22f, 0.28f), 0.05f); }, Rgb(200, 150, 110));
    p.Paint(Circle({0.5f, 0.55f}, 0.29f), fur);
    p.Paint(Ellipse({0.5f, 0.66f}, {0.12f, 0.09f}), Rgb(215, 175, 135));
    DotEyes(p, 0.5f);
    p.Paint(Ellipse({0.5f, 0.62f}, {0.045f, 0.03f}), kInk);
    p.Paint(Circle({0.5f, 0.7f}, 0.025f), kInk);
}

void Bunny(Painter& p) {
    // The ears reach down to 0.4 and the head begins at 0.35, so the head hides their lower ends.
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.1f, 0.22f), {0.06f, 0.18f}); }, kWhite);
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.1f, 0.24f), {0.03f, 0.13f}); }, Rgb(245, 160, 185));
    p.Paint(Circle({0.5f, 0.6f}, 0.25f), kWhite);
    BigEyes(p, 0.56f, 0.1f, 0.05f, Rgb(120, 200, 255));
    p.Paint(Circle({0.5f, 0.66f}, 0.022f), Rgb(240, 110, 130));
    Smile(p, 0.67f, 0.05f);
}

void Frog(Painter& p) {
    const engine::Color skin = Rgb(90, 190, 80);
    p.Paint(Ellipse({0.5f, 0.6f}, {0.32f, 0.24f}), skin);
    // In the same colour as the head, these bumps merge with it and carry the eyes above its
    // outline.
    p.PaintPair([&](float s) { return Circle(Side(s, 0.17f, 0.36f), 0.11f); }, skin);
    BigEyes(p, 0.36f, 0.17f, 0.07f);
    p.Paint(Arc({0.5f, 0.58f}, 0.18f, 0.02f), kInk);
    p.PaintPair([](float s) { return Circle(Side(s, 0.2f, 0.62f), 0.03f); }, Rgb(250, 150, 150));
}

void Owl(Painter& p) {
    const engine::Color feathers = Rgb(150, 110, 80);
    p.PaintPair(
        [&](float s) { return Triangle(Side(s, 0.3f, 0.38f), Side(s, 0.28f, 0.12f), Side(s, 0.14f, 0.3f)); },
        feathers);
    p.Paint(Ellipse({0.5f, 0.56f}, {0.3f, 0.3f}), feathers);
    p.Paint(Ellipse({0.5f, 0.66f}, {0.16f, 0.16f}), Rgb(225, 200, 160));
    // These discs are 0.03 wider in radius than the eyes painted next, which leaves a yellow ring.
    p.PaintPair([](float s) { return Circle(Side(s, 0.12f, 0.47f), 0.1f); }, Rgb(250, 220, 90));
    BigEyes(p, 0.47f, 0.12f, 0.07f);
    p.Paint(Triangle({0.46f, 0.55f}, {0.54f, 0.55f}, {0.5f, 0.64f}), Rgb(250, 160, 40));
}

void Robot(Painter& p) {
    const engine::Color metal = Rgb(190, 200, 210);
    // The antenna's round cap ends at 0.315, just below the head's top edge at 0.31, so no gap
    // shows.
    p.Paint(Line({0.5f, 0.14f}, {0.5f, 0.3f}, 0.015f), kInk);
    p.Paint(Circle({0.5f, 0.14f}, 0.04f), Rgb(240, 70, 70));
    p.PaintPair([](float s) { return Box(Side(s, 0.3f, 0.55f), {0.04f, 0.08f}, 0.02f); }, Rgb(120, 130, 140));
    p.Paint(Box({0.5f, 0.56f}, {0.26f, 0.25f}, 0.05f), metal);
    p.PaintPair(
        [](float s) {
            return Box(Side(s, 0.11f, 0.5f), {0.055f, 0.045f}, 0.01f);
        },
        Rgb(60, 220, 240));
    p.Paint(Box({0.5f, 0.68f}, {0.13f, 0.035f}, 0.01f), kInk);
    // Three metal bars cross the full height of the dark slot and split it into four.
    for (const float x : {-0.07f, 0.0f, 0.07f})
        p.Paint(Line({0.5f + x, 0.65f}, {0.5f + x, 0.71f}, 0.006f), metal);
}

void Imp(Painter& p) {
    const engine::Color skin = Rgb(225, 60, 60);
    p.PaintPair(
        [](float s) { return Triangle(Side(s, 0.14f, 0.34f), Side(s, 0.26f, 0.12f), Side(s, 0.24f, 0.38f)); },
        kWhite);
    p.Paint(Circle({0.5f, 0.57f}, 0.27f), skin);
    // The inner ends lie lower than the outer ones, which makes the brows frown.
    p.PaintPair([](float s) { return Line(Side(s, 0.06f, 0.47f), Side(s, 0.18f, 0.43f), 0.014f); }, kInk);
    p.PaintPair([](float s) { return Arc(Side(s, 0.12f, 0.5f), 0.05f, 0.016f); }, kInk);
    p.Paint(Arc({0.5f, 0.6f}, 0.12f, 0.018f), kInk);
    p.PaintPair(
        [](float s) { return Triangle(Side(s, 0.03f, 0.71f), Side(s, 0.09f, 0.71f), Side(s, 0.06f, 0.77f)); },
        kWhite);
}

void Panda(Painter& p) {
    p.PaintPair([](float s) { return Circle(Side(s, 0.22f, 0.3f), 0.09f); }, kInk);
    p.Paint(Circle({0.5f, 0.56f}, 0.28f), kWhite);
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.11f, 0.52f), {0.07f, 0.055f}); }, kInk);
    p.PaintPair([](float s) { return Circle(Side(s, 0.11f, 0.51f), 0.02f); }, kWhite);
    p.Paint(Ellipse({0.5f, 0.63f}, {0.04f, 0.025f}), kInk);
    Smile(p, 0.66f, 0.04f);
}

void Alien(Painter& p) {
    const engine::Color skin = Rgb(170, 240, 90);
    p.Paint(Ellipse({0.5f, 0.52f}, {0.24f, 0.32f}), skin);
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.1f, 0.5f), {0.075f, 0.11f}); }, kInk);
    p.PaintPair([](float s) { return Circle(Side(s, 0.12f, 0.46f), 0.02f); }, kWhite);
    p.Paint(Line({0.46f, 0.72f}, {0.54f, 0.72f}, 0.01f), kInk);
}

void Pig(Painter& p) {
    const engine::Color skin = Rgb(250, 175, 190);
    p.PaintPair(
        [&](float s) { return Triangle(Side(s, 0.12f, 0.32f), Side(s, 0.28f, 0.22f), Side(s, 0.27f, 0.4f)); },
        Rgb(235, 140, 160));
    p.Paint(Circle({0.5f, 0.56f}, 0.28f), skin);
    DotEyes(p, 0.48f, 0.12f, 0.035f);
    p.Paint(Ellipse({0.5f, 0.62f}, {0.11f, 0.08f}), Rgb(235, 120, 145));
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.04f, 0.62f), {0.018f, 0.03f}); }, Rgb(150, 60, 80));
}

void Penguin(Painter& p) {
    p.Paint(Circle({0.5f, 0.55f}, 0.3f), Rgb(40, 45, 60));
    p.Paint(Ellipse({0.5f, 0.6f}, {0.2f, 0.2f}), kWhite);
    // Two white discs at the eyes' offset join the belly below, forming the face in one colour.
    p.PaintPair([](float s) { return Ellipse(Side(s, 0.09f, 0.5f), {0.09f, 0.09f}); }, kWhite);
    DotEyes(p, 0.5f, 0.09f, 0.035f);
    p.Paint(Triangle({0.44f, 0.58f}, {0.56f, 0.58f}, {0.5f, 0.67f}), Rgb(250, 170, 40));
}

void Cyclops(Painter& p) {
    const engine::Color skin = Rgb(80, 120, 230);
    p.PaintPair(
        [](float s) { return Triangle(Side(s, 0.1f, 0.3f), Side(s, 0.2f, 0.1f), Side(s, 0.22f, 0.3f)); },
        Rgb(250, 220, 90));
    p.Paint(Box({0.5f, 0.56f}, {0.27f, 0.27f}, 0.12f), skin);
    // With no offset from the middle, both eyes of the pair land on the same spot and show as one.
    BigEyes(p, 0.48f, 0.0f, 0.11f);
    p.Paint(Box({0.5f, 0.69f}, {0.14f, 0.04f}, 0.03f), kInk);
    // The teeth start at 0.65, the top edge of the mouth, and hang down into it.
    p.PaintPair(
        [](float s) { return Triangle(Side(s, 0.04f, 0.65f), Side(s, 0.1f, 0.65f), Side(s, 0.07f, 0.7f)); },
        kWhite);
}

// The position in kLooks is the avatar's index, so moving an entry changes which picture an index
// returns.
struct Look {
    engine::Color badge;
    void (*face)(Painter&);
};

// Badge hues spread round the wheel, each face its own creature.
const std::array<Look, PlayerIconContainer::kAvatarCount> kLooks{{
    {Rgb(40, 160, 160), &Cat},
    {Rgb(90, 170, 235), &Bear},
    {Rgb(240, 120, 170), &Bunny},
    {Rgb(250, 215, 70), &Frog},
    {Rgb(130, 90, 190), &Owl},
    {Rgb(70, 85, 120), &Robot},
    {Rgb(120, 30, 50), &Imp},
    {Rgb(110, 190, 110), &Panda},
    {Rgb(25, 30, 70), &Alien},
    {Rgb(235, 200, 140), &Pig},
    {Rgb(170, 225, 245), &Penguin},
    {Rgb(245, 140, 50), &Cyclops},
}};

}  // namespace

std::shared_ptr<engine::Image> AvatarArt::Avatar(int index) {
    constexpr int count = PlayerIconContainer::kAvatarCount;
    // The second remainder brings negative indices into range: with twelve avatars, 12 wraps to 0,
    // the cat, and -1 to 11, the cyclops.
    const Look& look = kLooks[static_cast<std::size_t>(((index % count) + count) % count)];
    Painter painter(look.badge);
    look.face(painter);
    return painter.Picture();
}
