#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace engine {

// Feeds the input queue from the window's SDL events while it lives: the left mouse button and
// fingers as the pointer, keys and typed text. Positions become pixels with the origin at the
// bottom-left.
class SdlInputBridge {
public:
    SdlInputBridge();

    // windowSize: the window in SDL's coordinates; pixelSize: what is drawn (larger on high-DPI screens).
    static std::optional<InputEvent> Translate(const SDL_Event& event, glm::vec2 windowSize,
                                               glm::vec2 pixelSize);

private:
    static void Forward(const SDL_Event& event);

    Subscription _platformEvents;
};

}  // namespace engine
