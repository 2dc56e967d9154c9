#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// The screen the game is shown on, in pixels.
class Screen {
public:
    static int Width();
    static int Height();
    // The part no notch or rounded corner covers: the whole screen on the desktop.
    static ScreenRect SafeArea();
};

}  // namespace engine
