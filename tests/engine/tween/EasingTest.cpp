/*
 * Checks the two ways of shaping progress: the fixed easing functions, which map a time from 0 to
 * 1 onto a progress value, and curves built from keyframes. Easing is sampled inside its range for
 * shape, then at and past its ends for exactness. Curves are built with linear, smooth or explicit
 * tangents and read back between, at and outside their keys. No engine is started, as both are
 * plain calculations.
 */
#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;
using engine::TangentMode;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(Easing, MatchesHandComputedValues) {
    // The samples avoid the ends, where the eases all agree, and include points on both sides of
    // the middle for InOutQuad, whose halves use different formulas.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.2928932f},  // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.7071068f},                                       // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.1464466f},                                    // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.25f, 0.4375f},   // 1 - 0.75^2
        {Ease::InOutQuad, 0.25f, 0.125f},                                        // 2 * 0.25^2
        {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuint, 0.25f, 0.015625f},  // 16 * 0.25^5
        {Ease::InExpo, 0.5f, 0.03125f},                                              // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InCirc, 0.5f, 0.1339746f},      // 1 - sqrt(0.75)
        {Ease::InBack, 0.5f, -0.0876975f},  // 2.70158 / 8 - 1.70158 / 4
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InElastic, 0.5f, -0.015625f},    // -2^-5 * sin(pi/6)
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::OutBounce, 0.25f, 0.47265625f},  // 7.5625 * 0.25^2
        {Ease::OutBounce, 0.5f, 0.765625f},  // 7.5625 * (0.5 - 1.5/2.75)^2 + 0.75
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.5f, 0.5f},
    };
    // The expected values are rounded to about seven digits, hence the tolerance.
    for (const EasePoint& p : points)
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so it relies on Linear being first, InOutBounce last and the
    // values between having no gaps. An ease added after InOutBounce is not reached.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << e << " clamps past the end";
    }
}

TEST(AnimationCurve, LinearTangentsMakeStraightSegments) {
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 2.0f}, {2.0f, 0.0f}}, TangentMode::Linear);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f) << "held at the first key";
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f) << "held at the last key";
}

TEST(AnimationCurve, SmoothTangentsAreFlatAtTheEndsAndFollowTheNeighboursBetween) {
    const AnimationCurve ends({{0.0f, 0.0f}, {1.0f, 1.0f}}, TangentMode::Smooth);
    EXPECT_FLOAT_EQ(ends.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(ends.Evaluate(0.5f), 0.5f);
    // The keys arrive out of order. Sorted, they are (0, 0), (1, 0.5) and (2, 1), so the middle
    // slope is (1 - 0) / (2 - 0) = 0.5.
    const AnimationCurve middle({{2.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.5f}}, TangentMode::Smooth);
    EXPECT_FLOAT_EQ(middle.Keys()[1].outTangent, 0.5f) << "keys are sorted; the middle slope spans both";
}

TEST(AnimationCurve, ExplicitTangentsAreKept) {
    // Flat tangents would give 0.5 halfway. The first key's outgoing slope of 2 adds its Hermite
    // weight of 0.125 times 2.
    const AnimationCurve curve({Keyframe{0.0f, 0.0f, 0.0f, 2.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);  // 0.5 + 0.125 * 2
    // A curve without keys evaluates to zero.
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
