#pragma once

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// The screen the game is shown on, in pixels: that of the running engine (without one, the
// default size).
class Screen {
public:
    static glm::ivec2 Size();
    static int Width();
    static int Height();
    // The part no notch or rounded corner covers: the whole screen on the desktop.
    static ScreenRect SafeArea();
};

}  // namespace engine
