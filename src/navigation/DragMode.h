#pragma once

#include <cstdint>

// The direction of the drags an inner list passes on.
enum class DragMode : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
};
