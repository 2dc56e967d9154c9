#pragma once

#include "engine/Event.h"

// Implemented by a panel view that plays entry animations of its own; the popup manager waits for
// it before it opens the next popup.
class IPanelAnimationsHandler {
public:
    virtual ~IPanelAnimationsHandler() = default;

    // Argument: whether the animations were skipped.
    engine::Event<bool> AllAnimationsFinished;
    virtual bool IsAnimationsFinished() const = 0;
};
