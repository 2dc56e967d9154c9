#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/input/Key.h"

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };

// One platform event as the input queue holds it. Positions are screen pixels, origin bottom-left.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    glm::vec2 position{0.0f};
    // 0 for the mouse; each finger of a touch screen has an id of its own.
    int pointerId = 0;
    Key key = Key::Unknown;
    // UTF-8, for Text events.
    std::string text;
};

}  // namespace engine
