/*
 * Paints each ball picture from a function that gives the colour at a point (x, y), with the ball
 * centred on the origin. Colour balls and shop pictures pass a body colour and a glyph to
 * BallSetArt, which adds the look of the set, while special balls share the shaded disc built
 * here. Within a function the tests run from front to back: the first shape that contains the
 * point decides its colour.
 */
#include "gameplay/BallArt.h"

#include <cmath>

#include "gameplay/BallSetArt.h"
#include "gameplay/Painter.h"

namespace {

// The body of a set's shop icon, the same for every set so that only the set's look tells them apart.
constexpr engine::Color kShopIconBody{0.62f, 0.6f, 0.74f, 1};
constexpr engine::Color kStar{1, 0.85f, 0.2f, 1};

std::shared_ptr<engine::Image> Paint(const Painter::Shader& shader) {
    return Painter::Paint(BallArt::kSize, shader);
}

BallSetArt::Glyph GlyphOf(BallId colour) {
    switch (colour) {
        case BallId::Yellow:
            // The half width shrinks from 0.42 at y = -0.3 to 0 at y = 0.4.
            return [](float x, float y) { return y > -0.3f && y < 0.4f && std::abs(x) < (0.4f - y) * 0.6f; };
        case BallId::Green:
            return [](float x, float y) { return std::abs(x) < 0.28f && std::abs(y) < 0.28f; };
        case BallId::Blue:
            return [](float x, float y) {
                const float r = std::hypot(x, y);
                return r > 0.18f && r < 0.34f;
            };
        case BallId::Orange:
            return [](float x, float y) { return std::abs(x) + std::abs(y) < 0.38f; };
        default:
            // An empty glyph: other ids get no symbol, and ColourOf gives them grey.
            return {};
    }
}

// A shaded disc with a dark rim; face(x, y) colours the inside.
std::shared_ptr<engine::Image> Disc(const Painter::Shader& face) {
    return Paint([&](float x, float y) {
        const float r = std::hypot(x, y);
        // Full brightness lies at (-0.35, 0.35) and falls by 0.25 per unit of distance, to about
        // 0.88 at the centre.
        const float light = 1.0f - 0.25f * std::hypot(x + 0.35f, y - 0.35f);
        return Painter::Framed(r - 0.84f, 0.1f, Painter::Scale(face(x, y), light));
    });
}

}  // namespace

engine::Color BallArt::ColourOf(BallId colour) {
    switch (colour) {
        case BallId::Yellow:
            return {0.98f, 0.82f, 0.10f, 1};
        case BallId::Green:
            return {0.10f, 0.62f, 0.30f, 1};
        case BallId::Blue:
            return {0.12f, 0.35f, 0.90f, 1};
        case BallId::Orange:
            return {0.95f, 0.45f, 0.05f, 1};
        default:
            return {0.6f, 0.6f, 0.6f, 1};
    }
}

std::shared_ptr<engine::Image> BallArt::ColourBall(BallId colour, int setIndex) {
    const engine::Color body = ColourOf(colour);
    const BallSetArt::Glyph glyph = GlyphOf(colour);
    // The shader refers to body and glyph by reference, so painting has to finish before this call
    // returns.
    return Paint([&](float x, float y) { return BallSetArt::Shade(setIndex, body, glyph, x, y); });
}

std::shared_ptr<engine::Image> BallArt::SpecialBall(BallSpecialty specialty) {
    switch (specialty) {
        case BallSpecialty::Dynamite:
            return Disc([](float x, float y) {
                if (std::abs(x) < 0.22f && std::abs(y) < 0.5f) return engine::Color{0.85f, 0.1f, 0.1f, 1};
                if (std::abs(x - 0.1f) < 0.05f && y >= 0.5f) return Painter::kWhite;
                return engine::Color{0.35f, 0.2f, 0.1f, 1};
            });
        case BallSpecialty::Disco:
            return Disc([](float x, float y) {
                // Tiles are 0.2 wide and alternate with the parity of column plus row: (0.1, 0.1)
                // gives 5 + 5, even and dark; (0.3, 0.1) gives 6 + 5, odd and light.
                const bool tile =
                    (static_cast<int>(std::floor(x * 5 + 5)) + static_cast<int>(std::floor(y * 5 + 5))) % 2;
                return tile ? engine::Color{0.9f, 0.9f, 0.95f, 1} : engine::Color{0.5f, 0.5f, 0.6f, 1};
            });
        case BallSpecialty::Bomb:
            return Disc([](float x, float y) {
                if (std::hypot(x, y - 0.55f) < 0.12f) return engine::Color{1, 0.6f, 0.1f, 1};
                return engine::Color{0.15f, 0.15f, 0.18f, 1};
            });
        // Any other specialty gets the rainbow.
        default:
            return Disc([](float x, float y) {
                const float band = std::hypot(x, y + 0.9f);
                const BallId colours[] = {BallId::Yellow, BallId::Orange, BallId::Green, BallId::Blue};
                // Arcs around (0, -0.9), each about 0.45 wide: the ball's centre has band 0.9,
                // index 1, orange. The remainder keeps the index within the four colours beyond
                // the last arc.
                return ColourOf(colours[static_cast<int>(band * 2.2f) % 4]);
            });
    }
}

std::shared_ptr<engine::Image> BallArt::ModifierOverlay(BallModifier modifier) {
    if (modifier == BallModifier::IceBall) {
        return Paint([](float x, float y) {
            const float r = std::hypot(x, y);
            // Reaches slightly past the rim of the ball, so the ice covers it whole; the low alpha
            // lets the ball show through.
            if (r > 0.98f) return Painter::kClear;
            const bool crack = std::abs(x - y * 0.3f) < 0.04f || std::abs(y + x * 0.5f - 0.2f) < 0.04f;
            return crack ? engine::Color{1, 1, 1, 0.9f} : engine::Color{0.7f, 0.9f, 1.0f, 0.55f};
        });
    }
    // Every modifier other than ice gets the padlock.
    return Paint([](float x, float y) {
        const engine::Color metal{0.55f, 0.55f, 0.6f, 1};
        const bool body = std::abs(x) < 0.42f && y > -0.55f && y < 0.05f;
        const float arc = std::hypot(x, y - 0.05f);
        // The upper half of a ring centred on the top edge of the body, so its ends meet the body
        // at y = 0.05.
        const bool shackle = y >= 0.05f && arc > 0.2f && arc < 0.32f;
        if (body) return std::hypot(x, y + 0.25f) < 0.08f ? engine::Color{0.1f, 0.1f, 0.1f, 1} : metal;
        return shackle ? metal : Painter::kClear;
    });
}

std::shared_ptr<engine::Image> BallArt::Outline() {
    return Paint([](float x, float y) {
        const float r = std::hypot(x, y);
        return r > 0.86f && r < 0.99f ? Painter::kWhite : Painter::kClear;
    });
}

std::shared_ptr<engine::Image> BallArt::ShopIcon(int setIndex) {
    return Paint([=](float x, float y) {
        // The star's radius swings between 0.08 and 0.24 five times per turn, which makes five
        // tips, the first pointing along positive x.
        const float a = std::atan2(y - 0.72f, x - 0.72f);
        if (std::hypot(x - 0.72f, y - 0.72f) < 0.16f + 0.08f * std::cos(5.0f * a)) return kStar;
        // The empty glyph keeps the symbol of any one colour off the icon.
        return BallSetArt::Shade(setIndex, kShopIconBody, {}, x, y);
    });
}

std::shared_ptr<engine::Image> BallArt::MergeQuestIcon(int setIndex) {
    const BallSetArt::Glyph yellow = GlyphOf(BallId::Yellow);
    const BallSetArt::Glyph blue = GlyphOf(BallId::Blue);
    // Dividing the coordinates by this shrinks each ball to 62 percent: x = 0.67 is looked up at
    // (0.67 - 0.36) / 0.62 = 0.5 in the right ball.
    constexpr float kScale = 0.62f;
    return Paint([&](float x, float y) {
        // The right ball in front of the left one.
        const engine::Color front =
            BallSetArt::Shade(setIndex, ColourOf(BallId::Blue), blue, (x - 0.36f) / kScale, y / kScale);
        // The left ball shows only where the right one is fully transparent.
        if (front.a > 0) return front;
        return BallSetArt::Shade(setIndex, ColourOf(BallId::Yellow), yellow, (x + 0.36f) / kScale,
                                 y / kScale);
    });
}
