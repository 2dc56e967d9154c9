#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/IVibrationData.h"
#include "core/OstLog.h"
#include "core/VibrationIntensity.h"

// The game's haptic feedback, gated by the player's vibration setting.
class VibrationController {
public:
    static constexpr VibrationIntensity HandHeldVibrationThreshold = VibrationIntensity::None;
    // The shortest gap between two accepted haptic feedbacks.
    static constexpr double kFeedbackInterval = 0.1;

    // The settings object is not owned; it must outlive its use here.
    static void Initialize(IVibrationData* data);
    static IVibrationData* Data() { return _data; }

    // Soft, Normal and Hard are haptic feedbacks, Default the device's default vibration. None does
    // nothing: it has no feedback constant and no caller passes it.
    static void Vibrate(VibrationIntensity intensity = VibrationIntensity::Default);
    // Rate-limited haptic feedback; does not read the setting itself.
    static void Feedback(int key);

    // An amplitude of -1 is the default amplitude.
    static void VibrateOneShot(std::int64_t milliseconds, int amplitude = -1);
    static void VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat);
    static void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                int repeat);
    static void Cancel();

    static bool HasVibrator();
    static bool HasAmplituideControl();
    // 127 where the device has vibration effects, else -1.
    static int DefaultAmplitude();

private:
    static const OstLog& Log();
    static bool IsVibrationOn();
    static bool HasEffects();

    static inline IVibrationData* _data = nullptr;
    // Seconds on the engine's monotonic clock; empty before the first feedback.
    static inline std::optional<double> _lastFeedbackTime;
};
