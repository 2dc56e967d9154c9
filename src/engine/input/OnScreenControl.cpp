/*
 * Queues a drawn control's value under its path; an empty path sends nothing.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/Input.h"

namespace engine {

void OnScreenControl::SendValueToControl(glm::vec2 value) const {
    if (!controlPathInternal().empty()) Input::InjectControl(controlPathInternal(), value);
}

}  // namespace engine
