#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/input/Key.h"

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, ControlValue };

// Controls that are not the pointer or a key, named by the paths the game's input actions bind.
namespace controls {
inline constexpr const char* GamepadRightTrigger = "<Gamepad>/rightTrigger";
inline constexpr const char* JoystickTrigger = "<Joystick>/trigger";
}  // namespace controls

// One platform event as the input queue holds it. Positions are screen pixels, origin bottom-left.
struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    glm::vec2 position{0.0f};
    // 0 for the mouse; each finger of a touch screen has an id of its own.
    int pointerId = 0;
    Key key = Key::Unknown;
    // UTF-8, for Text events.
    std::string text;
    // For ControlValue events: the control's path and its new value (a trigger or button in x, from 0
    // to 1; a stick in x and y, from -1 to 1).
    std::string control;
    glm::vec2 value{0.0f};
};

}  // namespace engine
