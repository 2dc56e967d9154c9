#pragma once

#include <cstdint>

// The special behaviour of a ball.
enum class BallSpecialty : std::int32_t { None = 0, Dynamite = 1, Disco = 2, Bomb = 3, Rainbow = 4 };
