#pragma once

#include <string>

#include "navigation/ContentParams.h"

class OverlayParams : public ContentParams {
public:
    explicit OverlayParams(std::string contentType, bool ignoreCloseButton = false,
                           bool showBackgroundImage = true, bool animationEnabled = true);

    // Carried with the record; no overlay view reads it.
    bool IgnoreCloseButton = false;
    // The background blocks input even when hidden.
    bool ShowBackgroundImage = true;
    bool AnimationEnabled = true;
};
