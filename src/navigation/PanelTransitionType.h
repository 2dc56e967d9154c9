#pragma once

#include <cstdint>

// How panels change; any undeclared value behaves as None.
enum class PanelTransitionType : std::uint8_t { None = 0, Slide = 9, Crossfade = 10 };
