#include "gameplay/BallSetArt.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Painter.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRim = 0.1f;
constexpr engine::Color kBrown{0.35f, 0.2f, 0.1f, 1};
constexpr engine::Color kLeaf{0.12f, 0.4f, 0.15f, 1};
constexpr engine::Color kCream{0.97f, 0.94f, 0.86f, 1};
constexpr engine::Color kWaffle{0.86f, 0.66f, 0.4f, 1};

constexpr auto& Framed = Painter::Framed;
constexpr auto& Mix = Painter::Mix;
constexpr auto& Scale = Painter::Scale;

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float Box(float x, float y, float cx, float cy, float halfWidth, float halfHeight) {
    return std::max(std::abs(x - cx) - halfWidth, std::abs(y - cy) - halfHeight);
}

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy < 1.0f;
}

// Dark marks on a light body, light ones on a dark body, so they show also without colour.
engine::Color Marking(engine::Color body) {
    const float grey = 0.299f * body.r + 0.587f * body.g + 0.114f * body.b;
    return grey > 0.5f ? Painter::kInk : kCream;
}

// Lit from the top left.
float Light(float x, float y) {
    return 1.0f - 0.25f * std::hypot(x + 0.35f, y - 0.35f);
}

// The glyph moved to (cx, cy) and scaled.
bool GlyphAt(const BallSetArt::Glyph& glyph, float x, float y, float cx, float cy, float scale) {
    return glyph && glyph((x - cx) / scale, (y - cy) / scale);
}

// The body, lit, with the glyph at (cx, cy).
engine::Color Body(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y, float cx, float cy,
                   float scale) {
    if (GlyphAt(glyph, x, y, cx, cy, scale)) return Painter::kWhite;
    return Scale(body, Light(x, y));
}

engine::Color Colored(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    return Framed(Circle(x, y, 0, 0, 0.84f), kRim, Body(body, glyph, x, y, 0, 0, 1));
}

// A face: two eyes and a wide open smile.
engine::Color Emoji(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const bool eye = InEllipse(std::abs(x), y, 0.32f, 0.44f, 0.13f, 0.19f);
    const bool mouth = y < -0.24f && Circle(x, y, 0, -0.24f, 0.5f) < 0;
    engine::Color face = Body(body, glyph, x, y, 0, 0.06f, 0.6f);
    if (eye || mouth) face = Marking(body);
    return Framed(Circle(x, y, 0, 0, 0.84f), kRim, face);
}

// A head with two round ears and a light muzzle.
engine::Color Animal(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float head = Circle(x, y, 0, -0.12f, 0.72f);
    const float ears = Circle(std::abs(x), y, 0.52f, 0.56f, 0.27f);
    engine::Color face = Body(body, glyph, x, y, 0, 0.14f, 0.6f);
    if (ears < 0 && head > 0) face = Scale(body, 0.55f);
    if (InEllipse(x, y, 0, -0.42f, 0.4f, 0.26f))
        face = InEllipse(x, y, 0, -0.3f, 0.12f, 0.08f) ? Painter::kInk : Mix(body, Painter::kWhite, 0.6f);
    return Framed(std::min(head, ears), kRim, face);
}

// A car seen from the side: a light window along the top and two dark wheels.
engine::Color Transport(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    engine::Color face = Body(body, glyph, x, y, 0, -0.08f, 0.55f);
    if (Box(x, y, 0, 0.36f, 0.56f, 0.2f) < 0) face = Mix(body, Painter::kWhite, 0.75f);
    const float wheel = Circle(std::abs(x), y, 0.4f, -0.52f, 0.22f);
    if (wheel < 0) face = wheel < -0.13f ? engine::Color{0.6f, 0.6f, 0.6f, 1} : Painter::kInk;
    return Framed(Circle(x, y, 0, 0, 0.84f), kRim, face);
}

// An octagon cut in facets, bright where they face the light and dark where they face away.
engine::Color Gems(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float octagon = std::max({std::abs(x), std::abs(y), (std::abs(x) + std::abs(y)) * 0.7071f});
    if (octagon < 0.48f) return Body(Mix(body, Painter::kWhite, 0.2f), glyph, x, y, 0, 0, 0.8f);
    const float facing = std::cos(std::atan2(y, x) - 3.0f * kPi / 4.0f);
    const float facet = std::round(facing * 2.0f) / 2.0f;
    const engine::Color face =
        facet > 0 ? Mix(body, Painter::kWhite, 0.55f * facet) : Scale(body, 1.0f + 0.55f * facet);
    return Framed(octagon - 0.84f, kRim, face);
}

// A scoop of ice cream on a cone.
engine::Color Dessert(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float scoop = Circle(x, y, 0, 0.22f, 0.66f);
    const float coneHalfWidth = 0.5f * (y + 0.95f) / 0.75f;
    const float cone = std::max({std::abs(x) - coneHalfWidth, y + 0.1f, -0.95f - y});
    engine::Color face = Body(body, glyph, x, y, 0, 0.3f, 0.65f);
    if (scoop > 0 && cone < 0) {
        const bool line = std::fmod(x + y + 4.0f, 0.28f) < 0.06f || std::fmod(x - y + 4.0f, 0.28f) < 0.06f;
        face = line ? Scale(kWaffle, 0.75f) : kWaffle;
    }
    // Cream running down where the scoop sits on the cone.
    if (scoop < 0 && y < -0.02f + 0.08f * std::cos(x * 14.0f)) face = kCream;
    return Framed(std::min(scoop, cone), kRim, face);
}

// A ring of icing with sprinkles round a dark hole that carries the glyph.
engine::Color Donut(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float r = std::hypot(x, y);
    engine::Color face = Scale(body, Light(x, y));
    if (r < 0.34f)
        face = GlyphAt(glyph, x, y, 0, 0, 0.55f) ? Painter::kWhite : engine::Color{0.25f, 0.12f, 0.1f, 1};
    const float sprinkleAngle = std::fmod(std::atan2(y, x) + 4.0f * kPi, kPi / 4.0f);
    if (std::abs(r - 0.6f) < 0.05f && std::abs(sprinkleAngle - kPi / 8.0f) < 0.16f) face = Painter::kWhite;
    return Framed(r - 0.84f, kRim, face);
}

// Frosting with a cherry on a pleated paper cup.
engine::Color Cupcake(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float frosting = Circle(x, y, 0, 0.0f, 0.8f);
    const float cupHalfWidth = 0.62f + 0.18f * (y + 0.9f) / 0.7f;
    const float cup = std::max({std::abs(x) - cupHalfWidth, y + 0.2f, -0.9f - y});
    engine::Color face = Body(body, glyph, x, y, 0, 0.25f, 0.6f);
    if (y < -0.2f) {
        const bool pleat = std::fmod(x + 4.0f, 0.22f) < 0.11f;
        face = Scale(body, pleat ? 0.3f : 0.5f);
    }
    const float cherry = Circle(x, y, 0, 0.9f, 0.14f);
    if (cherry < 0) face = Mix(body, Painter::kWhite, 0.8f);
    return Framed(std::min({std::max(frosting, -0.2f - y), cup, cherry}), kRim, face);
}

// An apple under a stem and a big leaf.
engine::Color FruitShape(engine::Color face, float x, float y) {
    const float fruit = std::min(Circle(std::abs(x), y, 0.26f, -0.1f, 0.66f), Circle(x, y, 0, -0.3f, 0.6f));
    const float stem = Box(x, y, 0.0f, 0.7f, 0.06f, 0.18f);
    const bool leaf = InEllipse(x - 0.5f * (y - 0.74f), y, 0.34f, 0.74f, 0.3f, 0.15f);
    if (fruit > 0 && stem < 0) face = kBrown;
    if (fruit > 0 && leaf) face = kLeaf;
    // The leaf has no rim of its own.
    return Framed(leaf ? -1.0f : std::min(fruit, stem), kRim, face);
}

engine::Color Fruit(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    engine::Color face = Body(body, glyph, x, y, 0.08f, -0.2f, 0.75f);
    if (InEllipse(x, y, -0.5f, 0.0f, 0.13f, 0.3f)) face = Mix(body, Painter::kWhite, 0.85f);
    return FruitShape(face, x, y);
}

// A strawberry with a leafy crown and big eyes; the glyph is its mouth.
engine::Color FruitFace(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float top = Circle(x, y, 0, 0.0f, 0.8f);
    const float point = std::max(std::abs(x) - 0.8f * (y + 0.92f) / 0.92f, -0.92f - y);
    const float berry = y > 0.0f ? top : std::max(point, top - 0.3f);
    const bool crown = y > 0.42f - 0.14f * std::cos(x * 11.0f);
    engine::Color face = Body(body, glyph, x, y, 0, -0.42f, 0.42f);
    const float eye = Circle(std::abs(x), y, 0.3f, 0.04f, 0.19f);
    if (eye < 0) face = Circle(std::abs(x), y, 0.27f, 0.0f, 0.1f) < 0 ? Painter::kInk : Painter::kWhite;
    if (crown) face = kLeaf;
    return Framed(berry, kRim, face);
}

// A shield with a light border.
engine::Color Shield(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float halfWidth = y > 0.0f ? 0.8f : 0.8f * std::sqrt(std::max(0.0f, 1.0f + y / 0.92f));
    const float shield = std::max({std::abs(x) - halfWidth, y - 0.78f, -0.92f - y});
    engine::Color face = Body(body, glyph, x, y, 0, 0.08f, 0.75f);
    if (shield > -0.17f) face = Mix(body, Painter::kWhite, 0.7f);
    return Framed(shield, kRim, face);
}

// Cow spots and two horns.
engine::Color FarmAnimals(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float ball = Circle(x, y, 0, -0.06f, 0.8f);
    const float horns = Circle(std::abs(x), y, 0.5f, 0.78f, 0.14f);
    engine::Color face = Body(body, glyph, x, y, 0, -0.06f, 0.65f);
    const bool spot = Circle(x, y, -0.52f, 0.3f, 0.26f) < 0 || Circle(x, y, 0.55f, -0.25f, 0.24f) < 0 ||
                      Circle(x, y, -0.25f, -0.66f, 0.2f) < 0;
    if (spot) face = Marking(body);
    if (ball > 0 && horns < 0) face = kCream;
    return Framed(std::min(ball, horns), kRim, face);
}

// A beach ball of coloured and white segments with a dark glyph.
engine::Color Mixed(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float segment = std::fmod(std::atan2(y, x) + 4.0f * kPi + 0.3f, kPi / 3.0f * 2.0f);
    engine::Color face = Scale(segment < kPi / 3.0f ? body : kCream, Light(x, y));
    if (GlyphAt(glyph, x, y, 0, 0, 0.75f)) face = Painter::kInk;
    return Framed(Circle(x, y, 0, 0, 0.84f), kRim, face);
}

// A ball with the dark seams of a basketball.
engine::Color SportBalls(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const bool seam = std::abs(x) < 0.07f || std::abs(y) < 0.07f ||
                      std::abs(std::hypot(std::abs(x) - 1.15f, y) - 0.8f) < 0.07f;
    engine::Color face = seam ? Marking(body) : Scale(body, Light(x, y));
    if (GlyphAt(glyph, x, y, 0, 0, 0.6f)) face = seam ? Painter::kInk : Painter::kWhite;
    return Framed(Circle(x, y, 0, 0, 0.84f), kRim, face);
}

// A dark top hat on a smaller ball.
engine::Color Hat(engine::Color body, const BallSetArt::Glyph& glyph, float x, float y) {
    const float ball = Circle(x, y, 0, -0.24f, 0.66f);
    const float crown = Box(x, y, 0, 0.64f, 0.34f, 0.28f);
    const float brim = Box(x, y, 0, 0.34f, 0.64f, 0.07f);
    engine::Color face = Body(body, glyph, x, y, 0, -0.3f, 0.7f);
    if (crown < 0 || brim < 0) face = Box(x, y, 0, 0.46f, 0.34f, 0.05f) < 0 ? body : Painter::kInk;
    return Framed(std::min({ball, crown, brim}), kRim, face);
}

}  // namespace

engine::Color BallSetArt::Shade(int setIndex, engine::Color body, const Glyph& glyph, float x, float y) {
    using Look = engine::Color (*)(engine::Color, const Glyph&, float, float);
    static constexpr Look kLooks[] = {Colored, Emoji,       Animal,  Transport,  Gems,
                                      Dessert, Donut,       Cupcake, Fruit,      FruitFace,
                                      Shield,  FarmAnimals, Mixed,   SportBalls, Hat};
    const bool known = setIndex >= 0 && setIndex < static_cast<int>(std::size(kLooks));
    return (known ? kLooks[setIndex] : Colored)(body, glyph, x, y);
}
