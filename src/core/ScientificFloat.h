#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// A score-like number: a single-precision mantissa (zero, or 1 <= |mantissa| < 10, the sign kept on
// it) and a 32-bit power of ten, so totals can grow far past the 32-bit range.
class ScientificFloat {
public:
    // Zero: mantissa 0, power 0.
    ScientificFloat() = default;
    // Normalises to one non-zero digit before the point. Throws std::invalid_argument with
    // "Prefix of a scientific expression should be higher than 1!" when single-precision rounding
    // leaves the mantissa below 1.
    ScientificFloat(float prefix, int power);

    // Implicit conversions, as Extensions::Scientify makes them (std::invalid_argument for NaN and
    // infinities).
    ScientificFloat(float value);
    ScientificFloat(int value);
    ScientificFloat(std::uint64_t value);

    static const ScientificFloat Zero;

    float Prefix() const { return _prefix; }
    int Power() const { return _power; }

    // Powers more than 30 apart: the operand with the larger power, unchanged.
    friend ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b);
    // Two zeros are equal whatever their powers; otherwise powers and mantissas must match.
    friend bool operator==(const ScientificFloat& a, const ScientificFloat& b);
    // The power decides first, whatever the signs: a positive value below 1 compares below Zero.
    friend bool operator>(const ScientificFloat& a, const ScientificFloat& b);

    // a if a > b, else b.
    static ScientificFloat Max(const ScientificFloat& a, const ScientificFloat& b);

    // mantissa x 10^power; beyond the double range gives 0 and writes a warning.
    explicit operator double() const;
    // Truncated toward zero; beyond the type's range it is clamped and a warning is written.
    explicit operator std::int32_t() const;
    explicit operator std::int64_t() const;

    // "1.5E+3", "2E-2".
    std::string ToString() const;

private:
    float _prefix = 0.0f;
    int _power = 0;
};

// {"_prefix": mantissa, "_power": power}
void to_json(nlohmann::json& json, const ScientificFloat& value);
void to_json(nlohmann::ordered_json& json, const ScientificFloat& value);
// Normalises what it reads. Throws nlohmann::json::exception for a missing key, a value of the wrong
// type or beyond float/int range, std::invalid_argument for a mantissa that cannot be normalised.
void from_json(const nlohmann::json& json, ScientificFloat& value);
void from_json(const nlohmann::ordered_json& json, ScientificFloat& value);
