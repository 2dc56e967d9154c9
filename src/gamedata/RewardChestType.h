#pragma once

#include <cstdint>

// The two reward chests: for stars collected and for levels reached.
enum class RewardChestType : std::int32_t { Star = 0, Level = 1 };
