#pragma once

#include <cstdint>

// How a level is lost: its countdown runs out, or its moves run out.
enum class LoseConditionTypes : std::int32_t { TimerCountdown = 0, RemainingBalls = 1 };
