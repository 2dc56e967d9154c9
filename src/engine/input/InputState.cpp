/*
 * Applies queued events to the input state once a frame. ApplyQueue clears the marks that last one
 * frame, then passes each event to Accept, which updates the fields and says whether listeners
 * should hear of it. Held keys, fingers, the primary pointer and control values carry over between
 * frames.
 */
#include "engine/input/InputState.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace engine {

InputState::InputState(Engine& engine) : _frameStart(engine.BeforeFrame, [this] { ApplyQueue(); }) {}

void InputState::ApplyQueue() {
    pointerDown = pointerUp = false;
    down.clear();
    up.clear();
    typed.clear();
    // The queue is taken out first, so an event that a listener enqueues waits for the next frame
    // and does not disturb this loop.
    std::vector<InputEvent> events = std::exchange(_queue, {});
    for (const InputEvent& event : events)
        if (Accept(event)) Input::Applied.Raise(event);
}

bool InputState::Accept(const InputEvent& event) {
    switch (event.type) {
        case InputEventType::PointerDown:
            fingers.insert(event.pointerId);
            if (primaryPointer != -1 && primaryPointer != event.pointerId) return false;
            // With finger 2 still down after finger 1 lifted, a new finger 3 makes the set two and
            // is refused.
            if (!multiTouch && fingers.size() > 1) return false;
            primaryPointer = event.pointerId;
            pointer = event.position;
            pointerDown = true;
            return true;
        case InputEventType::PointerMove:
            // With no pointer down, moves are accepted from any id, which lets a mouse hover.
            if (primaryPointer != -1 && primaryPointer != event.pointerId) return false;
            pointer = event.position;
            return true;
        case InputEventType::PointerUp:
            fingers.erase(event.pointerId);
            if (primaryPointer != event.pointerId) return false;
            primaryPointer = -1;
            pointer = event.position;
            pointerUp = true;
            return true;
        case InputEventType::KeyDown:
            // A second KeyDown for a held key is dropped, so an action never counts it twice.
            if (!held.insert(event.key).second) return false;
            down.insert(event.key);
            return true;
        case InputEventType::KeyUp:
            if (held.erase(event.key) == 0) return false;
            up.insert(event.key);
            return true;
        case InputEventType::Text:
            typed += event.text;
            return true;
        case InputEventType::ControlValue:
            controls[event.control] = event.value;
            return true;
    }
    return false;
}

}  // namespace engine
