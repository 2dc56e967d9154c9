#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Clips what the object's children draw to its rectangle, and pointer hits with it: the viewport
// of a scroll view.
class RectMask : public Component {};

}  // namespace engine::ui
