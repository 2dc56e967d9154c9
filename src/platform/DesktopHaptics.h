#pragma once

#include "platform/Haptics.h"

namespace platform {

// A desktop has no vibrator: every request is dropped. It reports an API level with vibration
// effects, so the game takes the same branches as on a current phone.
class DesktopHaptics final : public Haptics {
public:
    int ApiLevel() const override { return kEffectsApiLevel; }
    void PerformHapticFeedback(int) override {}
    void Vibrate() override {}
    void VibrateOneShot(std::int64_t, int) override {}
    void VibrateWaveform(const std::vector<std::int64_t>&, const std::vector<int>&, int) override {}
    void Cancel() override {}
    bool HasVibrator() const override { return false; }
    bool HasAmplitudeControl() const override { return false; }
};

}  // namespace platform
