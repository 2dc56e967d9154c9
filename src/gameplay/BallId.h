#pragma once

#include <cstdint>

// The kind of a ball: no colour yet, one of four colours, or a special ball.
enum class BallId : std::int32_t {
    Empty = 0,
    Yellow = 1,
    Green = 2,
    Blue = 3,
    Orange = 4,
    Dynamite = 5,
    Disco = 6,
    Bomb = 7,
    Rainbow = 8
};
