/*
 * Measures the frame rate in a coroutine: TakeSample checks the request, then FpsSampler waits,
 * turns frame lengths into rates and hands over the trimmed mean.
 */
#include "services/OstGmFpsSampler.h"

#include <utility>

#include "core/CoroutineController.h"
#include "engine/Time.h"

namespace {

double Value(float sample) {
    return static_cast<double>(sample);
}

}  // namespace

OstGmFpsSampler::OstGmFpsSampler()
    : _snapshots(std::make_shared<std::vector<float>>()), Log("OstGmFpsSampler", DebugLevels::Info) {}

void OstGmFpsSampler::TakeSample(int sampleCount, float sampleRate, CompletedAction onComplete) {
    // The negated comparison also refuses a NaN rate, which a plain sampleRate <= 0 would let
    // through.
    if (sampleCount <= 0 || !(sampleRate > 0.0f)) {
        Log.Error("Sample count and sample rate must be positive. Nothing is measured");
        return;
    }
    _snapshots->clear();
    CoroutineController::StartCoroutine(
        FpsSampler(_snapshots, sampleCount, sampleRate, std::move(onComplete)));
}

float OstGmFpsSampler::MeanWithoutOutliers(const std::vector<float>& samples) {
    const std::vector<float> kept = SkipOutliers(samples, 1.0, Value);
    return static_cast<float>(kept.empty() ? Mean(samples, Value) : Mean(kept, Value));
}

engine::Routine OstGmFpsSampler::FpsSampler(std::shared_ptr<std::vector<float>> snapshots, int sampleCount,
                                            float sampleRate, CompletedAction onComplete) {
    // The pause in seconds: a rate of 15 waits about 0.067 s before each sample.
    const double interval = 1.0 / static_cast<double>(sampleRate);
    // Counts stored samples, not waits, so a skipped frame lengthens the measurement and the mean
    // still rests on sampleCount values.
    while (static_cast<int>(snapshots->size()) < sampleCount) {
        co_yield engine::WaitForSecondsRealtime{interval};
        const float frameSeconds = engine::Time::UnscaledDeltaTime();
        // A frame of no measurable length has no rate.
        if (frameSeconds > 0.0f) snapshots->push_back(1.0f / frameSeconds);
    }
    onComplete(MeanWithoutOutliers(*snapshots));
}
