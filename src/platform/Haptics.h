#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The device's vibrator and the haptic ticks of the game's view. Until one is installed the desktop
// one (which does nothing) is used.
class Haptics {
public:
    // Feedback constants of the view.
    static constexpr int kLongPress = 0;
    static constexpr int kVirtualKey = 1;
    // The first API level with vibration effects (amplitudes, waveforms).
    static constexpr int kEffectsApiLevel = 26;

    virtual ~Haptics() = default;

    // Makes a port current; null puts back the desktop one.
    static void Install(std::unique_ptr<Haptics> haptics);
    static Haptics& Current();

    virtual int ApiLevel() const = 0;
    virtual void PerformHapticFeedback(int feedbackConstant) = 0;
    // The device's own default vibration.
    virtual void Vibrate() = 0;
    // An amplitude of -1 leaves the strength to the device.
    virtual void VibrateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    // Timings alternate off and on, starting with off; empty amplitudes leave the strength to the
    // device. repeat is the index to loop from, -1 for none.
    virtual void VibrateWaveform(const std::vector<std::int64_t>& timings, const std::vector<int>& amplitudes,
                                 int repeat) = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;
};

}  // namespace platform
