#pragma once

#include "engine/ui/Button.h"

// A page's button in the bottom tab bar.
class CarouselButtonBehaviour : public engine::ui::Button {
public:
    // Copied from its page's order when the carousel starts.
    int buttonPositionFromLeft = 0;
};
