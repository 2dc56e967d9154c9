#pragma once

// The player's vibration setting, as the vibration controller reads it.
class IVibrationData {
public:
    virtual ~IVibrationData() = default;
    virtual bool Vibration() const = 0;
    virtual void SetVibration(bool value) = 0;
};
