#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

#include "core/OstLog.h"
#include "engine/Routine.h"

// Measures the frame rate the device really achieves: takes instantaneous frame-rate samples at a
// given pace in real time and hands the mean of those within one standard deviation to an action.
class OstGmFpsSampler {
public:
    using CompletedAction = std::function<void(float averageFps)>;

    OstGmFpsSampler();

    // One measurement at a time: a call while one runs empties its samples and is then refused by the
    // routine runner; the running one completes with its own action. A count or a rate that is not
    // positive measures nothing.
    void TakeSample(int sampleCount, float sampleRate, CompletedAction onComplete);

    // The items whose selector value v holds |v - mean| <= k * sd, in input order; mean and sd are
    // taken over all items.
    template <std::ranges::forward_range Items, typename Selector>
    static std::vector<std::ranges::range_value_t<Items>> SkipOutliers(const Items& items, double k,
                                                                       Selector selector);
    // The population standard deviation; 0 for no items.
    template <std::ranges::forward_range Items, typename Selector>
    static double StandardDeviation(const Items& items, Selector selector);

    // The mean of the samples SkipOutliers keeps with k = 1. Rounding can leave none within one
    // deviation (equal distances on both sides of the mean); then the mean of all. 0 for no samples.
    static float MeanWithoutOutliers(const std::vector<float>& samples);

private:
    template <std::ranges::forward_range Items, typename Selector>
    static double Mean(const Items& items, Selector selector);

    // Owns its sample list with the sampler, so a routine outliving the sampler touches nothing freed.
    static engine::Routine FpsSampler(std::shared_ptr<std::vector<float>> snapshots, int sampleCount,
                                      float sampleRate, CompletedAction onComplete);

    std::shared_ptr<std::vector<float>> _snapshots;
    OstLog Log;
};

template <std::ranges::forward_range Items, typename Selector>
double OstGmFpsSampler::Mean(const Items& items, Selector selector) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& item : items) {
        sum += static_cast<double>(selector(item));
        ++count;
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

template <std::ranges::forward_range Items, typename Selector>
double OstGmFpsSampler::StandardDeviation(const Items& items, Selector selector) {
    const double mean = Mean(items, selector);
    double squares = 0.0;
    std::size_t count = 0;
    for (const auto& item : items) {
        const double deviation = static_cast<double>(selector(item)) - mean;
        squares += deviation * deviation;
        ++count;
    }
    return count == 0 ? 0.0 : std::sqrt(squares / static_cast<double>(count));
}

template <std::ranges::forward_range Items, typename Selector>
std::vector<std::ranges::range_value_t<Items>> OstGmFpsSampler::SkipOutliers(const Items& items, double k,
                                                                             Selector selector) {
    const double mean = Mean(items, selector);
    const double limit = k * StandardDeviation(items, selector);
    std::vector<std::ranges::range_value_t<Items>> kept;
    for (const auto& item : items) {
        if (std::abs(static_cast<double>(selector(item)) - mean) <= limit) kept.push_back(item);
    }
    return kept;
}
