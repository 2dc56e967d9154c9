/*
 * Checks how OstGmFpsSampler measures an average frame rate, first its arithmetic and then the
 * timed sampling. TakeSample starts a coroutine that collects the given number of samples at the
 * given rate and hands the average to a callback. The headless app moves the clock by a fixed
 * amount each frame, so the expected rates are exact. Only one measurement can run at a time.
 */
#include <optional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoroutineController.h"
#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "engine/Time.h"
#include "services/OstGmFpsSampler.h"
#include "support/LogCapture.h"

using engine::LogChannel;

namespace {

// SkipOutliers and StandardDeviation take a function that gets the number out of an element; here
// the element is the number.
float Identity(float value) {
    return value;
}

struct FrameRateSamplerTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    engine::HeadlessApp app;
    test::LogCapture log;
    OstGmFpsSampler sampler;
};

TEST(FrameRateSamplerMath, KeepsTheSamplesWithinOneDeviationAndAveragesThem) {
    const float a = 15.1026525f;
    const float b = 59.7762032f;
    struct Case {
        std::vector<float> samples;
        std::vector<float> kept;
        float mean;
    };
    // In the first row the mean is 49.8 and the deviation about 19.9, so values from about 29.9 to
    // 69.7 are kept. 10 drops out, and (59 + 60 + 60 + 60) / 4 = 59.75. An empty list gives 0
    // instead of a division by zero.
    const std::vector<Case> cases{
        {{59, 60, 60, 60, 10}, {59, 60, 60, 60}, 59.75f},
        // No deviation: nothing is dropped.
        {{30, 30, 30}, {30, 30, 30}, 30.0f},
        // Both lie exactly one deviation from the mean.
        {{10, 20}, {10, 20}, 15.0f},
        // Rounding puts every sample a hair beyond the deviation: the mean of all is taken.
        {{a, a, a, a, b, b, b, b}, {}, (a + b) / 2.0f},
        {{}, {}, 0.0f},
    };
    for (const Case& c : cases) {
        // The 1.0 is the number of deviations a sample may lie from the mean, limits included.
        EXPECT_EQ(OstGmFpsSampler::SkipOutliers(c.samples, 1.0, Identity), c.kept);
        EXPECT_FLOAT_EQ(OstGmFpsSampler::MeanWithoutOutliers(c.samples), c.mean);
    }
    // The squares are divided by the count, not by the count less one: 1980.8 / 5 = 396.16, whose
    // root is 19.904.
    EXPECT_NEAR(OstGmFpsSampler::StandardDeviation(std::vector<float>{59, 60, 60, 60, 10}, Identity), 19.904,
                0.001);
    EXPECT_EQ(OstGmFpsSampler::StandardDeviation(std::vector<float>{30, 30}, Identity), 0.0);
    EXPECT_EQ(OstGmFpsSampler::StandardDeviation(std::vector<float>{}, Identity), 0.0);
}

// One run of the timed test. average is the expected result, one divided by frameSeconds: frames
// of 0.02 s give 50.
struct FixedClock {
    double frameSeconds;
    int sampleCount;
    float sampleRate;
    float average;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixedClock.
void PrintTo(const FixedClock& c, std::ostream* out) {
    *out << c.sampleCount << " at " << c.sampleRate << " per second, frames of " << c.frameSeconds << " s";
}

struct FrameRateSamplerOnAFixedClock : ::testing::TestWithParam<FixedClock> {
    // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
    // already read it.
    engine::HeadlessApp app{GetParam().frameSeconds};
    OstGmFpsSampler sampler;
};

TEST_P(FrameRateSamplerOnAFixedClock, AveragesTheFrameRateInRealTime) {
    const FixedClock& c = GetParam();
    std::optional<float> result;
    sampler.TakeSample(c.sampleCount, c.sampleRate, [&result](float average) { result = average; });
    // Paused game time does not hold real-time sampling up.
    engine::Time::SetTimeScale(0.0f);

    // 30 samples at 15 per second need 2 seconds, 50 at 10 per second need 5.
    const double leastSeconds = c.sampleCount / c.sampleRate;
    // Stops one frame short of that time, when the callback must not have run yet.
    app.RunFor(leastSeconds - c.frameSeconds);
    EXPECT_FALSE(result);
    ASSERT_TRUE(app.RunUntil([&result] { return result.has_value(); }, leastSeconds));
    EXPECT_NEAR(*result, c.average, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(QuickAndSnapshot, FrameRateSamplerOnAFixedClock,
                         ::testing::Values(FixedClock{0.02, 30, 15.0f, 50.0f},
                                           FixedClock{0.04, 50, 10.0f, 25.0f}));

TEST_F(FrameRateSamplerTest, AFrameFarOffTheRateIsDropped) {
    std::optional<float> result;
    sampler.TakeSample(10, 10.0f, [&result](float average) { result = average; });
    app.RunFor(0.5);
    // Longer than the wait between samples, so one sample falls on it: 4 frames per second.
    app.GetClock().Advance(0.25);
    app.GetEngine().Frame();

    ASSERT_TRUE(app.RunUntil([&result] { return result.has_value(); }, 2.0));
    // Nine samples of 50 and one of 4 have a mean of 45.4 and a deviation of 13.8. 4 lies below
    // 31.6 and is dropped, which leaves exactly 50.
    EXPECT_NEAR(*result, 50.0f, 1e-3);
}

TEST_F(FrameRateSamplerTest, ASecondMeasurementWhileOneRunsIsRefused) {
    std::vector<float> first;
    int secondCalls = 0;
    sampler.TakeSample(10, 10.0f, [&first](float average) { first.push_back(average); });
    app.RunFor(0.5);
    sampler.TakeSample(10, 10.0f, [&secondCalls](float) { ++secondCalls; });
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Coroutine ALREADY exists!"));

    // Enough time for two measurements of one second, so a second one that had been queued instead
    // of refused would show up in secondCalls.
    app.RunFor(3.0);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_NEAR(first.front(), 50.0f, 1e-3);
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(FrameRateSamplerTest, ACountOrRateThatIsNotPositiveMeasuresNothing) {
    struct Case {
        int sampleCount;
        float sampleRate;
    };
    for (const Case& c : {Case{0, 10.0f}, Case{-3, 10.0f}, Case{10, 0.0f}, Case{10, -1.0f}}) {
        log.Clear();
        int calls = 0;
        sampler.TakeSample(c.sampleCount, c.sampleRate, [&calls](float) { ++calls; });
        app.RunFor(1.0);
        EXPECT_EQ(calls, 0) << c.sampleCount << " at " << c.sampleRate;
        // No coroutine may stay behind, because it would make the next valid measurement be
        // refused.
        EXPECT_TRUE(CoroutineController::Coroutines().empty());
        EXPECT_TRUE(log.Contains(LogChannel::Error,
                                 "[OstGmFpsSampler] : Sample count and sample rate must be positive"));
    }
}

}  // namespace
