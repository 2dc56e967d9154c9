#pragma once

#include <cstdint>
#include <string>

// Number texts in the invariant culture ("." before decimals, "," between thousands), whatever the
// machine's locale. Fixed and grouped forms round the exact binary value, halves away from zero;
// non-finite values read "NaN", "Infinity" and "-Infinity".
class NumberText {
public:
    // "n0": 1234567.5 -> "1,234,568".
    static std::string N0(double value);
    // "F<decimals>": trailing zeros kept, no grouping.
    static std::string Fixed(double value, int decimals);
    // "0.##" with maxDecimals "#": trailing zeros and a bare point dropped. As custom formats do,
    // the value is first cut to 15 significant digits (7 for a float), so 12.345 gives "12.35".
    static std::string Decimals(double value, int maxDecimals);
    static std::string Decimals(float value, int maxDecimals);
    // "E<decimals>": "1.234568E+003", at least three exponent digits.
    static std::string Exponent(double value, int decimals);
    static std::string Exponent(std::int64_t value, int decimals);
    static std::string Exponent(std::uint64_t value, int decimals);
    // "G": the shortest text that reads back as the same value; in exponent form ("1E+16", "1E-05")
    // when the whole part would need more digits than both that text and 15 (7 for a float) have,
    // or the first digit would sit more than 4 places after the point.
    static std::string General(double value);
    static std::string General(float value);
    // "G<significantDigits>".
    static std::string General(double value, int significantDigits);

    // The value rounded to significantDigits significant digits (as a decimal conversion keeps
    // them), then floored to `decimals` decimals, returned times 10^decimals: (1.2389, 15, 2) -> 123.
    // For results within the int64 range.
    static std::int64_t FloorScaled(double value, int significantDigits, int decimals);

    // Halves to the even neighbour, in any floating-point rounding mode: 22.5 -> 22, 23.5 -> 24.
    static double RoundHalfToEven(double value);
    // The same, clamped to the int range; NaN gives 0.
    static int RoundToEven(float value);
};
