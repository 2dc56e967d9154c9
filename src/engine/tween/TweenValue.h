#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Color.h"

namespace engine {

// What a tween needs of a value type: a blend that may go past either end (eases overshoot,
// incremental loops go on), the sum a relative end is taken from, and the distance a speed is
// measured along. Blends at 0 and 1 give the ends exactly.
template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Blend(float a, float b, float x) { return a * (1.0f - x) + b * x; }
    static float Add(float a, float b) { return a + b; }
    static float Distance(float a, float b) { return std::abs(b - a); }
};

template <>
struct TweenValue<int> {
    static int Blend(int a, int b, float x) {
        const double v = static_cast<double>(a) * (1.0 - x) + static_cast<double>(b) * x;
        return static_cast<int>(std::lround(v));
    }
    static int Add(int a, int b) { return a + b; }
    static float Distance(int a, int b) { return static_cast<float>(std::abs(static_cast<double>(b) - a)); }
};

template <glm::length_t L>
struct TweenValue<glm::vec<L, float>> {
    using Vec = glm::vec<L, float>;
    static Vec Blend(const Vec& a, const Vec& b, float x) { return a * (1.0f - x) + b * x; }
    static Vec Add(const Vec& a, const Vec& b) { return a + b; }
    static float Distance(const Vec& a, const Vec& b) { return glm::distance(a, b); }
};

template <>
struct TweenValue<Color> {
    static glm::vec4 Vec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Blend(const Color& a, const Color& b, float x) {
        const glm::vec4 v = TweenValue<glm::vec4>::Blend(Vec(a), Vec(b), x);
        return {v.r, v.g, v.b, v.a};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float Distance(const Color& a, const Color& b) { return glm::distance(Vec(a), Vec(b)); }
};

// Rotations take the shortest arc; a relative end is a turn applied after the start; the distance
// is the angle in degrees.
template <>
struct TweenValue<glm::quat> {
    static glm::quat Blend(const glm::quat& a, const glm::quat& b, float x) {
        return x == 1.0f ? b : glm::slerp(a, b, x);
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static float Distance(const glm::quat& a, const glm::quat& b) {
        glm::quat turn = glm::normalize(glm::inverse(a) * b);
        if (turn.w < 0.0f) turn = -turn;
        return glm::degrees(glm::angle(turn));
    }
};

}  // namespace engine
