#pragma once

#include "core/ValueStat.h"

// A number kept in [Min, Max]: Set clamps, construction stores its values unchanged.
template <typename T>
class NumericStat : public ValueStat<T> {
public:
    T Min;
    T Max;

    NumericStat(T min, T max, T current) : ValueStat<T>(current), Min(min), Max(max) {}
    NumericStat(T min, T max) : NumericStat(min, max, min) {}

protected:
    // Written out rather than std::clamp, which is undefined when Min > Max.
    T Limit(T value) const override {
        if (value < Min) return Min;
        if (value > Max) return Max;
        return value;
    }
};
