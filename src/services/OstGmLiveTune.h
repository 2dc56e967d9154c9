#pragma once

#include "engine/Event.h"

// Picks the program's own quality setting (1 to 10) from measured frame rates.
class OstGmLiveTune {
public:
    OstGmLiveTune() = default;

    engine::Event<int> QualitySettingsApplied;

    // The screen resolution when tuning began.
    int InitialWidth() const { return _initialWidth; }
    int InitialHeight() const { return _initialHeight; }

private:
    int _initialWidth = 0;
    int _initialHeight = 0;
};
