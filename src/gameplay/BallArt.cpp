#include "gameplay/BallArt.h"

#include <cmath>
#include <functional>

namespace {

constexpr float kPi = 3.14159265f;

using Shader = std::function<engine::Color(float x, float y)>;
const engine::Color kClear{0, 0, 0, 0};
const engine::Color kWhite{1, 1, 1, 1};

// x and y from -1 to 1 over the picture, y up.
std::shared_ptr<engine::Image> Paint(const Shader& shader) {
    auto image = std::make_shared<engine::Image>(BallArt::kSize, BallArt::kSize);
    for (int py = 0; py < BallArt::kSize; ++py) {
        for (int px = 0; px < BallArt::kSize; ++px) {
            const float x = (px + 0.5f) / BallArt::kSize * 2.0f - 1.0f;
            const float y = 1.0f - (py + 0.5f) / BallArt::kSize * 2.0f;
            image->SetPixel(px, py, shader(x, y));
        }
    }
    return image;
}

engine::Color Scale(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fifteen patterns, one per set; true where the pattern lightens the ball.
bool Pattern(int set, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    const float angle = std::atan2(y, x);
    switch (set) {
        case 0:
            return false;
        case 1:
            return std::fmod(y + 2.0f, 0.4f) < 0.2f;
        case 2:
            return std::fmod(x + 2.0f, 0.4f) < 0.2f;
        case 3:
            return std::fmod(x + y + 4.0f, 0.5f) < 0.2f;
        case 4:
            return std::fmod(x - y + 4.0f, 0.5f) < 0.2f;
        case 5:
            return (static_cast<int>(std::floor(x * 3)) + static_cast<int>(std::floor(y * 3))) % 2 == 0;
        case 6:
            return std::hypot(std::fmod(x + 2.0f, 0.5f) - 0.25f, std::fmod(y + 2.0f, 0.5f) - 0.25f) < 0.1f;
        case 7:
            return std::fmod(r, 0.3f) < 0.12f;
        case 8:
            return std::fmod(x + 2.0f, 0.5f) < 0.1f || std::fmod(y + 2.0f, 0.5f) < 0.1f;
        case 9:
            return std::fmod(angle + 4 * kPi, kPi / 4) < kPi / 10;
        case 10:
            return std::fmod(y + 0.15f * std::sin(x * 8.0f) + 2.0f, 0.4f) < 0.15f;
        case 11:
            return y > 0.25f;
        case 12:
            return x * y > 0.0f;
        case 13:
            return std::fmod(angle + r * 6.0f + 8 * kPi, kPi / 2) < kPi / 5;
        case 14:
            return std::abs(x) < 0.12f || std::abs(y) < 0.12f;
        default:
            return false;
    }
}

bool Glyph(BallId colour, float x, float y) {
    switch (colour) {
        case BallId::Yellow:
            return y > -0.3f && y < 0.4f && std::abs(x) < (0.4f - y) * 0.6f;
        case BallId::Green:
            return std::abs(x) < 0.28f && std::abs(y) < 0.28f;
        case BallId::Blue: {
            const float r = std::hypot(x, y);
            return r > 0.18f && r < 0.34f;
        }
        case BallId::Orange:
            return std::abs(x) + std::abs(y) < 0.38f;
        default:
            return false;
    }
}

// A shaded disc with a dark rim; inside(x, y) colours the face.
std::shared_ptr<engine::Image> Disc(const std::function<engine::Color(float, float)>& face) {
    return Paint([&](float x, float y) {
        const float r = std::hypot(x, y);
        if (r > 0.94f) return kClear;
        if (r > 0.84f) return engine::Color{0.1f, 0.1f, 0.1f, 1};
        const float light = 1.0f - 0.25f * std::hypot(x + 0.35f, y - 0.35f);
        return Scale(face(x, y), light);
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
    const engine::Color base = ColourOf(colour);
    return Disc([=](float x, float y) {
        if (Glyph(colour, x, y)) return kWhite;
        return Pattern(setIndex, x, y) ? Mix(base, kWhite, 0.35f) : base;
    });
}

std::shared_ptr<engine::Image> BallArt::SpecialBall(BallSpecialty specialty) {
    switch (specialty) {
        case BallSpecialty::Dynamite:
            return Disc([](float x, float y) {
                if (std::abs(x) < 0.22f && std::abs(y) < 0.5f) return engine::Color{0.85f, 0.1f, 0.1f, 1};
                if (std::abs(x - 0.1f) < 0.05f && y >= 0.5f) return kWhite;
                return engine::Color{0.35f, 0.2f, 0.1f, 1};
            });
        case BallSpecialty::Disco:
            return Disc([](float x, float y) {
                const bool tile =
                    (static_cast<int>(std::floor(x * 5 + 5)) + static_cast<int>(std::floor(y * 5 + 5))) % 2;
                return tile ? engine::Color{0.9f, 0.9f, 0.95f, 1} : engine::Color{0.5f, 0.5f, 0.6f, 1};
            });
        case BallSpecialty::Bomb:
            return Disc([](float x, float y) {
                if (std::hypot(x, y - 0.55f) < 0.12f) return engine::Color{1, 0.6f, 0.1f, 1};
                return engine::Color{0.15f, 0.15f, 0.18f, 1};
            });
        default:
            return Disc([](float x, float y) {
                const float band = std::hypot(x, y + 0.9f);
                const BallId colours[] = {BallId::Yellow, BallId::Orange, BallId::Green, BallId::Blue};
                return ColourOf(colours[static_cast<int>(band * 2.2f) % 4]);
            });
    }
}

std::shared_ptr<engine::Image> BallArt::ModifierOverlay(BallModifier modifier) {
    if (modifier == BallModifier::IceBall) {
        return Paint([](float x, float y) {
            const float r = std::hypot(x, y);
            if (r > 0.98f) return kClear;
            const bool crack = std::abs(x - y * 0.3f) < 0.04f || std::abs(y + x * 0.5f - 0.2f) < 0.04f;
            return crack ? engine::Color{1, 1, 1, 0.9f} : engine::Color{0.7f, 0.9f, 1.0f, 0.55f};
        });
    }
    return Paint([](float x, float y) {
        const engine::Color metal{0.55f, 0.55f, 0.6f, 1};
        const bool body = std::abs(x) < 0.42f && y > -0.55f && y < 0.05f;
        const float arc = std::hypot(x, y - 0.05f);
        const bool shackle = y >= 0.05f && arc > 0.2f && arc < 0.32f;
        if (body) return std::hypot(x, y + 0.25f) < 0.08f ? engine::Color{0.1f, 0.1f, 0.1f, 1} : metal;
        return shackle ? metal : kClear;
    });
}

std::shared_ptr<engine::Image> BallArt::Outline() {
    return Paint([](float x, float y) {
        const float r = std::hypot(x, y);
        return r > 0.86f && r < 0.99f ? kWhite : kClear;
    });
}

std::shared_ptr<engine::Image> BallArt::ShopIcon(int setIndex) {
    return Disc([=](float x, float y) {
        const float a = std::atan2(y, x);
        const float star = 0.3f + 0.15f * std::cos(5.0f * a);
        if (std::hypot(x, y) < star) return engine::Color{1, 0.85f, 0.2f, 1};
        return Pattern(setIndex, x, y) ? engine::Color{0.8f, 0.8f, 0.85f, 1}
                                       : engine::Color{0.4f, 0.4f, 0.5f, 1};
    });
}

std::shared_ptr<engine::Image> BallArt::MergeQuestIcon(int setIndex) {
    return Paint([=](float x, float y) {
        const float left = std::hypot(x + 0.35f, y);
        const float right = std::hypot(x - 0.35f, y);
        if (left > 0.5f && right > 0.5f) return kClear;
        return Pattern(setIndex, x, y) ? engine::Color{0.85f, 0.85f, 0.9f, 1}
                                       : engine::Color{0.5f, 0.3f, 0.7f, 1};
    });
}
