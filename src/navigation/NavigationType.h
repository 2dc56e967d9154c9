#pragma once

#include <cstdint>

// How a popup enters the waiting list: behind (Queue) or in front (Stack).
enum class NavigationType : std::uint8_t { Queue = 0, Stack = 1 };
