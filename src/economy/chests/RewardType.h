#pragma once

#include <cstdint>

// What a chest reward item grants, by its "type".
enum class RewardType : std::int32_t { Powerup = 1, Coin = 2, Skin = 3, Energy = 4 };
