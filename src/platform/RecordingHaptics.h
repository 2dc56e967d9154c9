/*
 * Keeps each haptic request in a list or counter of its kind, and answers the capability queries
 * from fields the test sets beforehand. Order is kept within a kind but not between kinds.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Haptics.h"

namespace platform {

// A haptics port that records every request, for tests. Its facts are plain fields to set.
class RecordingHaptics final : public Haptics {
public:
    struct OneShot {
        std::int64_t milliseconds;
        int amplitude;
        bool operator==(const OneShot&) const = default;
    };
    struct Waveform {
        std::vector<std::int64_t> timings;
        std::vector<int> amplitudes;
        int repeat;
        bool operator==(const Waveform&) const = default;
    };

    // The defaults describe a fully capable device; a test lowers them to reach the code for
    // lesser ones.
    int apiLevel = kEffectsApiLevel;
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;

    std::vector<int> feedbacks;
    // A plain vibration and a cancel carry no arguments, so a count says all there is to record.
    int defaultVibrations = 0;
    std::vector<OneShot> oneShots;
    std::vector<Waveform> waveforms;
    int cancels = 0;

    // How many requests of any kind were made.
    size_t RequestCount() const;

    int ApiLevel() const override { return apiLevel; }
    void PerformHapticFeedback(int feedbackConstant) override { feedbacks.push_back(feedbackConstant); }
    void Vibrate() override { ++defaultVibrations; }
    void VibrateOneShot(std::int64_t milliseconds, int amplitude) override {
        oneShots.push_back({milliseconds, amplitude});
    }
    void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                         int repeat) override {
        // Stored as passed, without checking that the two lists have equal lengths.
        waveforms.push_back({timings, amplitudes, repeat});
    }
    void Cancel() override { ++cancels; }
    bool HasVibrator() const override { return hasVibrator; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
};

}  // namespace platform
