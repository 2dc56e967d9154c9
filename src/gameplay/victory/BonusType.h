#pragma once

#include <cstdint>

// What an area of the victory bonus gauge pays.
enum class BonusType : std::int32_t { PointsBonus = 0, BallReward = 1 };
