/*
 * Turns plain numbers into mantissa and power of ten, and turns numbers into short texts such as
 * "12.3k". Scientify formats the value in exponent notation and parses that text back, so the
 * rounding is done in decimal. Beautify scales the mantissa by the power's remainder modulo 3 and
 * lets PresentationPostFix name the whole thousands. Amounts with a power below 3 are written as
 * whole numbers without a suffix.
 */
#include "core/Extensions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "core/NumberText.h"
#include "engine/Log.h"

namespace {

constexpr float kSmallestFloat = 1.401298E-45f;

// Splits an exponent text ("1.234568E+003") at its letter into mantissa and power.
ScientificFloat FromExponentText(std::string_view text) {
    const auto letter = text.find('E');
    if (letter == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("{} is not a finite number", text));
    }
    float mantissa = 0.0f;
    int power = 0;
    std::from_chars(text.data(), text.data() + letter, mantissa);
    std::string_view exponent = text.substr(letter + 1);
    // std::from_chars accepts a minus sign but not a leading plus, so "+003" would fail to parse
    // without this step.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    return ScientificFloat(mantissa, power);
}

// Cuts the mantissa down to `decimalPlaces` decimals as a decimal number keeps it.
double CutMantissa(double mantissa, int significantDigits, int decimalPlaces) {
    const std::int64_t adjustment = static_cast<std::int64_t>(std::pow(10.0, decimalPlaces));
    // With 2 decimal places, 1.2345 becomes 123 here, and dividing by the adjustment of 100 gives
    // 1.23.
    const std::int64_t adjusted = NumberText::FloorScaled(mantissa, significantDigits, decimalPlaces);
    engine::Log::Warning(fmt::format("Value: {}, Adjustment: {}, Adjusted: {}",
                                     NumberText::General(mantissa, significantDigits), adjustment, adjusted));
    return static_cast<double>(adjusted) / static_cast<double>(adjustment);
}

// The power of ten of a value's first digit, truncated toward zero; 0 for values below zero.
int PowerOf(float value) {
    return value > 0.0f ? static_cast<int>(std::log10(value)) : 0;
}

}  // namespace

ScientificFloat Extensions::Scientify(float value) {
    if (std::abs(value) <= kSmallestFloat) return ScientificFloat::Zero;
    return FromExponentText(NumberText::Exponent(static_cast<double>(value), 6));
}

ScientificFloat Extensions::Scientify(int value) {
    if (value == 0) return ScientificFloat::Zero;
    return FromExponentText(NumberText::Exponent(static_cast<std::int64_t>(value), 6));
}

ScientificFloat Extensions::Scientify(std::uint64_t value) {
    if (value == 0) return ScientificFloat::Zero;
    return FromExponentText(NumberText::Exponent(value, 6));
}

std::string Extensions::Beautify(const ScientificFloat& data, int decimalPlaces) {
    const int power = data.Power();
    if (power < 3) return NumberText::N0(static_cast<double>(data.Prefix()) * std::pow(10.0, power));
    // The remainder places the decimal point within its group of three: prefix 1.25 with power 4
    // gives 1.25 * 10 = 12.5, and the suffix for power 4 is "k".
    double value = static_cast<double>(data.Prefix()) * std::pow(10.0, power % 3);
    value = NumberText::RoundHalfToEven(value * 1000.0) / 1000.0;
    return NumberText::Decimals(value, decimalPlaces) + PresentationPostFix(power);
}

std::string Extensions::Beautify(int data, int decimalPlaces) {
    if (data == 0) return "0";
    const int power = PowerOf(static_cast<float>(data));
    // Negative amounts also leave here, since PowerOf gives 0 for them.
    if (power < 3) return NumberText::N0(data);
    // 12345 has power 4, so the mantissa 1.2345 is cut to 1.23, then multiplied by 10 to give
    // 12.3. The cut comes before the scaling, so decimalPlaces limits the digits of the mantissa.
    const double mantissa = CutMantissa(data / std::pow(10.0, power), 15, decimalPlaces);
    return NumberText::Decimals(mantissa * std::pow(10.0, power % 3), decimalPlaces) +
           PresentationPostFix(power);
}

std::string Extensions::Beautify(float data, int decimalPlaces) {
    if (data == 0.0f) return "0";
    // The logarithm of infinity is infinite, and casting that to int is undefined, so non-finite
    // values take power 0 and go to N0.
    const int power = std::isfinite(data) ? PowerOf(data) : 0;
    if (power < 3) return NumberText::N0(data);
    const float mantissa =
        static_cast<float>(CutMantissa(data / std::pow(10.0f, static_cast<float>(power)), 7, decimalPlaces));
    return NumberText::Decimals(mantissa * std::pow(10.0f, static_cast<float>(power % 3)), decimalPlaces) +
           PresentationPostFix(power);
}

std::string Extensions::PresentationPostFix(int power) {
    const int group = power / 3;
    switch (group) {
        case 1:
            return "k";
        case 2:
            return "m";
        case 3:
            return "b";
        case 4:
            return "t";
        default:
            break;
    }
    // Integer division truncates toward zero, so powers from -2 to 2 give group 0 and lower ones a
    // negative group.
    if (group <= 0) return "";
    // Letters start at group 5, power 15: pair 0 is "aa", 25 is "az" and 26 is "ba".
    const int pair = group - 5;
    return {static_cast<char>('a' + pair / 26), static_cast<char>('a' + pair % 26)};
}
