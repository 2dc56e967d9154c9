/*
 * Gives the power-ups fixed numbers, held in 32 bits.
 */
#pragma once

#include <cstdint>

enum class PowerUpType : std::int32_t { Undo = 0, Bomb = 1, Rainbow = 2 };
