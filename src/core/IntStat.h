/*
 * Fixes NumericStat to int, adding nothing beyond its inherited constructors.
 */
#pragma once

#include "core/NumericStat.h"

class IntStat final : public NumericStat<int> {
public:
    using NumericStat::NumericStat;
};
