/*
 * Fixes NumericStat to float, adding nothing beyond its inherited constructors.
 */
#pragma once

#include "core/NumericStat.h"

class FloatStat final : public NumericStat<float> {
public:
    using NumericStat::NumericStat;
};
