#pragma once

#include <cstdint>

// The modifiers a ball can carry; EditorBall is the level editor's own.
enum class BallModifier : std::int32_t { None = 0, IceBall = 1, LockedBall = 2, EditorBall = 3 };
