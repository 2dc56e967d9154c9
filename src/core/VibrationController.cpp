/*
 * Turns vibration requests into calls on the platform's haptics, provided the settings object
 * allows it. Vibrate sends the default intensity straight to the device and maps the others to
 * feedback constants, which Feedback limits in rate. One-shot and waveform requests skip that
 * limit but adapt their amplitudes to whether the device's API level supports vibration effects.
 */
#include "core/VibrationController.h"

#include <map>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Haptics.h"

namespace {

const std::map<VibrationIntensity, int>& FeedbackTable() {
    static const std::map<VibrationIntensity, int> table{
        {VibrationIntensity::Soft, platform::Haptics::kLongPress},
        {VibrationIntensity::Normal, platform::Haptics::kLongPress},
        {VibrationIntensity::Hard, platform::Haptics::kVirtualKey},
    };
    return table;
}

constexpr int kEffectDefaultAmplitude = 127;
// Also marks a caller's amplitude as not chosen: VibrateOneShot swaps it for 127 where effects
// exist.
constexpr int kDeviceAmplitude = -1;

}  // namespace

// Keeps the pointer it is given; a null one turns vibration off.
void VibrationController::Initialize(IVibrationData* data) {
    _data = data;
}

void VibrationController::Vibrate(VibrationIntensity intensity) {
    if (!IsVibrationOn()) return;
    if (intensity == VibrationIntensity::Default) {
        Log().Debug("Vibrated Default. Intensity: Default");
        platform::Haptics::Current().Vibrate();
        return;
    }
    // An intensity that the table lacks does nothing.
    const auto found = FeedbackTable().find(intensity);
    if (found != FeedbackTable().end()) Feedback(found->second);
}

void VibrationController::Feedback(int key) {
    // The monotonic clock, so a change of the wall clock never blocks feedback.
    const double now = engine::Time::RealtimeSinceStartup();
    // The first call always passes, as there is no earlier time to compare with.
    if (_lastFeedbackTime && now - *_lastFeedbackTime < kFeedbackInterval) {
        engine::Log::Warning("**Cannot feedback!");
        return;
    }
    engine::Log::Warning("**feedback!");
    // Set only for feedback that is let through, so refused calls do not lengthen the wait.
    _lastFeedbackTime = now;
    platform::Haptics::Current().PerformHapticFeedback(key);
}

void VibrationController::VibrateOneShot(std::int64_t milliseconds, int amplitude) {
    if (!IsVibrationOn()) return;
    // Without effects the requested amplitude is dropped and the device's own strength is used.
    if (!HasEffects()) {
        platform::Haptics::Current().VibrateOneShot(milliseconds, kDeviceAmplitude);
        return;
    }
    platform::Haptics::Current().VibrateOneShot(
        milliseconds, amplitude == kDeviceAmplitude ? kEffectDefaultAmplitude : amplitude);
}

// The empty amplitude list leaves the strength to the device.
void VibrationController::VibrateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
    if (!IsVibrationOn()) return;
    platform::Haptics::Current().VibrateWaveform(timings, {}, repeat);
}

void VibrationController::VibrateWaveform(const std::vector<std::int64_t>& timings,
                                          const std::vector<int>& amplitudes, int repeat) {
    if (!IsVibrationOn()) return;
    // Devices without vibration effects play the pattern at their own strength.
    platform::Haptics::Current().VibrateWaveform(timings, HasEffects() ? amplitudes : std::vector<int>{},
                                                 repeat);
}

// Does not look at the setting, so a running pattern can still be stopped after vibration is
// switched off.
void VibrationController::Cancel() {
    platform::Haptics::Current().Cancel();
}

bool VibrationController::HasVibrator() {
    return platform::Haptics::Current().HasVibrator();
}

// The API level is tested first, so the device is asked about amplitude control only where effects
// exist.
bool VibrationController::HasAmplituideControl() {
    return HasEffects() && platform::Haptics::Current().HasAmplitudeControl();
}

// Gives the same strength that VibrateOneShot uses when the caller passes -1.
int VibrationController::DefaultAmplitude() {
    return HasEffects() ? kEffectDefaultAmplitude : kDeviceAmplitude;
}

const OstLog& VibrationController::Log() {
    static const OstLog log("VibrationController", DebugLevels::Info);
    return log;
}

bool VibrationController::IsVibrationOn() {
    // Nothing vibrates before the settings are handed over.
    return _data && _data->Vibration();
}

bool VibrationController::HasEffects() {
    return platform::Haptics::Current().ApiLevel() >= platform::Haptics::kEffectsApiLevel;
}
