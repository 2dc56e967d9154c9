#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Pointer (mouse and touch as one) and keyboard state of the running engine (its InputState).
// Platform events wait in a queue and are applied in order at the start of each frame
// (Engine::BeforeFrame); the state read during the frame is the result. Tests inject events the
// same way the window does. Without a running engine events are dropped and reads are at rest.
class Input {
public:
    static void Enqueue(InputEvent event);
    static void InjectPointerDown(glm::vec2 position, int pointerId = 0);
    static void InjectPointerMove(glm::vec2 position, int pointerId = 0);
    static void InjectPointerUp(glm::vec2 position, int pointerId = 0);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);
    static void InjectText(std::string_view text);
    // A new value of a control such as a controller's trigger (see InputEvent).
    static void InjectControl(std::string control, glm::vec2 value);

    // Screen pixels, origin at the bottom-left.
    static glm::vec2 PointerPosition();
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static const std::string& TypedText();
    // The last value a control reported; zero for one that never did.
    static glm::vec2 ControlValue(std::string_view control);
    // Fingers on the screen (with the mouse, 1 while its button is held).
    static int TouchCount();

    // Off: only the first finger down is the pointer, later fingers are ignored until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Each event as it is applied, in order (input actions and the event system listen).
    static inline Event<const InputEvent&> Applied;
};

}  // namespace engine
