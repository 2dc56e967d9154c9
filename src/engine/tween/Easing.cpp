/*
 * Computes easing values from a small set of base curves. Evaluate handles both ends, then picks a
 * curve; most eases are an In curve passed through Out or InOut, while some have their own
 * formula. The helpers count on Evaluate to keep t strictly between 0 and 1.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness with rising low points 0, 0.75, 0.9375 and 0.984375. Each
// constant pair makes the pieces meet at 1: the first gives n / (d * d) = 1 at t = 1 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut forms of an ease given by its In curve.
float In(float (*curve)(float), float t) {
    return curve(t);
}
// The In curve turned half a circle: Out(Quad, 0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*curve)(float), float t) {
    return 1.0f - curve(1.0f - t);
}
// Half-size In, then half-size Out, meeting at 0.5. Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*curve)(float), float t) {
    return t < 0.5f ? curve(2.0f * t) / 2.0f : 1.0f - curve(2.0f - 2.0f * t) / 2.0f;
}

float Sine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
// The power alone would give about 0.001 at 0, so the start is set to exactly 0.
float Expo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
// Needs t no greater than 1, or the root would be of a negative number.
float Circ(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
// Dips below 0 before rising: about -0.088 at t = 0.5.
float Back(float t) {
    constexpr float c = Easing::kBackOvershoot;
    return (c + 1.0f) * t * t * t - c * t * t;
}
// Has its own formula because the overshoot is scaled up by 1.525, which InOut(Back) would not do.
// Both halves give 0.5 in the middle.
float InOutBack(float t) {
    constexpr float c = Easing::kBackOvershoot * 1.525f;
    const float u = 2.0f * t;
    if (t < 0.5f) return u * u * ((c + 1.0f) * u - c) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((c + 1.0f) * v + c) + 2.0f) / 2.0f;
}
// A sine wave that grows towards the end. The phase makes it exactly 1 at t = 1 in principle, but
// it is slightly off 0 at the start, which Evaluate covers.
float Elastic(float t) {
    constexpr float c = 2.0f * kPi / 3.0f;
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
}
// Uses a longer wave than Elastic. At 0.5 the sine is -1, so both branches give 0.5.
float InOutElastic(float t) {
    constexpr float c = 2.0f * kPi / 4.5f;
    const float s = std::sin((20.0f * t - 11.125f) * c);
    return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * s / 2.0f
                    : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
}
float Bounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Returning the ends directly makes them exact for every ease, whatever the formulas would
    // round to.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return In(Sine, t);
        case Ease::OutSine:
            // The same curve as Out(Sine, t), reduced to a single sine.
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return In(Quad, t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return In(Cubic, t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InQuart:
            return In(Quart, t);
        case Ease::OutQuart:
            return Out(Quart, t);
        case Ease::InOutQuart:
            return InOut(Quart, t);
        case Ease::InQuint:
            return In(Quint, t);
        case Ease::OutQuint:
            return Out(Quint, t);
        case Ease::InOutQuint:
            return InOut(Quint, t);
        case Ease::InExpo:
            return In(Expo, t);
        case Ease::OutExpo:
            return Out(Expo, t);
        case Ease::InOutExpo:
            return InOut(Expo, t);
        case Ease::InCirc:
            return In(Circ, t);
        case Ease::OutCirc:
            return Out(Circ, t);
        case Ease::InOutCirc:
            return InOut(Circ, t);
        case Ease::InBack:
            return In(Back, t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return In(Elastic, t);
        case Ease::OutElastic:
            return Out(Elastic, t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBounce:
            return Bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(Bounce, t);
    }
    // Reached only by a value that matches no enumerator, which then behaves as linear.
    return t;
}

}  // namespace engine
