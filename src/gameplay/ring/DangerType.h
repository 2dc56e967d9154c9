#pragma once

#include <cstdint>

// What a danger warning is about: the countdown, the moves left or the ring's size.
enum class DangerType : std::int32_t { RemainingTime = 0, RemainingBall = 1, MaxBall = 2 };
