#pragma once

#include <cstdint>

// How a ball set is unlocked: bought by the skin shop's random unlock, or by reaching a level.
enum class UnlockType : std::int32_t { Premium = 0, Progress = 1 };
