/*
 * Fixes NumericStat to 64-bit integers, adding nothing beyond its inherited constructors.
 */
#pragma once

#include <cstdint>

#include "core/NumericStat.h"

class LongStat final : public NumericStat<std::int64_t> {
public:
    using NumericStat::NumericStat;
};
