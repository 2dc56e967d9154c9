#pragma once

#include <cstdint>
#include <string>

#include "core/ScientificFloat.h"

// Scientific floats from plain numbers, and the short display texts with thousands suffixes.
class Extensions {
public:
    // Zero at or below the smallest positive float in magnitude; otherwise the mantissa rounded to
    // 7 significant digits. Throws std::invalid_argument for NaN and infinities.
    static ScientificFloat Scientify(float value);
    // Exact integers, rounded to 7 significant digits.
    static ScientificFloat Scientify(int value);
    static ScientificFloat Scientify(std::uint64_t value);

    // (1.25, 4) -> "12.5k"; below a power of 3 the grouped whole number: (1.5, 2) -> "150".
    static std::string Beautify(const ScientificFloat& data, int decimalPlaces = 2);
    // The mantissa is cut down, not rounded: 123456 -> "123k", 12345 -> "12.3k". Every cut writes
    // a warning line.
    static std::string Beautify(int data, int decimalPlaces = 2);
    static std::string Beautify(float data, int decimalPlaces = 2);

    // "" below 3, then "k", "m", "b", "t", then "aa", "ab", ... one step per power of 1000.
    static std::string PresentationPostFix(int power);
};
