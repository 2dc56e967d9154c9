#pragma once

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {

// One pointer's press as the event system tracks it, handed to every handler.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin bottom-left.
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object of the graphic under the pointer now, and the one that was pressed.
    ObjectRef<GameObject> pointerCurrentRaycast;
    ObjectRef<GameObject> pointerPressRaycast;
    // The objects that took the press, the click and the drag (first handlers up the hierarchy).
    ObjectRef<GameObject> pointerPress;
    ObjectRef<GameObject> pointerClick;
    ObjectRef<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
};

}  // namespace engine::ui
