/*
 * Formats numbers by working on decimal digits instead of doing floating-point arithmetic, so
 * rounding is decided on the digits themselves. A value goes through fmt into Digits, is cut by
 * RoundToDigits where the format asks for it, and is laid out by FixedText, directly or as the
 * mantissa of an exponent form. Exact supplies every binary digit, while the General overloads
 * without a digit count start from fmt's shortest round-trip text. Infinity and NaN must be turned
 * into words before the digit parser sees them.
 */
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace {

// A decimal number 0.d1d2d3... x 10^scale; no leading or trailing zero digits, none at all for zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // The position of the decimal point relative to the first digit: 123.45 is "12345" with scale
    // 3, and 0.001 is "1" with scale -2.
    int scale = 0;

    // Positions outside the stored digits read as zero, which lets the layout code pad on either
    // side without checks of its own.
    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

void Trim(Digits& number) {
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    // Each leading zero removed moves the point one place: "0001" with scale 1 becomes "1" with
    // scale -2. Trailing zeros carry no such correction.
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Reads fmt's own output: "123.45", "1.2e+16", "-0.001".
Digits Parse(std::string_view text) {
    Digits number;
    if (!text.empty() && text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = text.find('e'); e != std::string_view::npos) {
        exponent = std::stoi(std::string(text.substr(e + 1)));
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    number.digits = whole;
    if (point != std::string_view::npos) number.digits += text.substr(point + 1);
    // The point sits after the whole digits, shifted by the exponent: "1.2e+16" gives "12" with
    // scale 1 + 16 = 17.
    number.scale = static_cast<int>(whole.size()) + exponent;
    Trim(number);
    return number;
}

// Every digit of the binary value (at most 767 significant ones for a double).
Digits Exact(double value) {
    // Printing more digits than a double can have means fmt rounds nothing, so a later cut sees
    // the true value: 2.675 is stored slightly below that and gives 2.67 at two decimals.
    return Parse(fmt::format("{:.800e}", value));
}

Digits Integer(std::uint64_t magnitude, bool negative) {
    Digits number = Parse(fmt::format("{}", magnitude));
    number.negative = negative;
    return number;
}

// Keeps the first `count` digits, halves away from zero.
void RoundToDigits(Digits& number, int count) {
    if (count >= static_cast<int>(number.digits.size())) return;
    // The cut lies above the first digit's place, so the value is under half a unit and becomes
    // zero: 0.04 at no decimals has scale -1 and count -1.
    if (count < 0) {
        number.digits.clear();
        Trim(number);
        return;
    }
    // The first dropped digit is enough to decide, since five or more there means at least half a
    // unit.
    const bool up = number.digits[count] >= '5';
    number.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
        if (i >= 0) {
            ++number.digits[i];
        } else {
            number.digits.insert(number.digits.begin(), '1');
            // The carry ran through all the kept digits, or none were kept. With count 2, 9.96
            // goes from "99" to "00" to "100" and scale 2, which reads as 10.
            ++number.scale;
        }
    }
    Trim(number);
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// A value that rounded to zero has no digits left and loses its minus: -0.4 at no decimals prints
// "0".
std::string Sign(const Digits& number) {
    return number.negative && !number.digits.empty() ? "-" : "";
}

// The digits laid out with `decimals` places after the point.
std::string FixedText(const Digits& number, int decimals, bool grouped) {
    // Does not round: digits beyond the requested places are simply left out, so callers shorten
    // the number first.
    std::string whole = number.scale > 0 ? "" : "0";
    for (int i = 0; i < number.scale; ++i) whole += number.At(i);
    if (grouped) {
        // Runs from the right, so a comma already inserted does not shift the positions still to
        // come: 1234567 becomes 1234,567 and then 1,234,567.
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ",");
    }
    std::string text = Sign(number) + whole;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += number.At(number.scale + i);
    }
    return text;
}

std::string Rounded(double value, int decimals, bool grouped) {
    if (auto text = NonFinite(value)) return *text;
    Digits number = Exact(value);
    // Counts the digits to keep from the front: 1234.5 at no decimals keeps 4, and the dropped 5
    // makes it 1235.
    RoundToDigits(number, number.scale + decimals);
    return FixedText(number, decimals, grouped);
}

std::string ExponentText(Digits number, int decimals) {
    RoundToDigits(number, decimals + 1);
    // Read after the rounding, which can raise the scale: 9.99 at one decimal becomes 1.0E+001.
    // Zero has no first digit to measure from and gets exponent 0.
    const int exponent = number.digits.empty() ? 0 : number.scale - 1;
    number.scale = 1;
    return fmt::format("{}E{}{:03}", FixedText(number, decimals, false), exponent < 0 ? '-' : '+',
                       std::abs(exponent));
}

// .NET's general layout: exponent form beyond `maxDigits` whole digits or below 0.0001.
std::string GeneralText(const Digits& number, int maxDigits) {
    if (number.digits.empty()) return "0";
    const int count = static_cast<int>(number.digits.size());
    // Scale -3 is 0.0001, the smallest magnitude still written plainly; 0.00001 has scale -4 and
    // prints as 1E-05.
    if (number.scale > maxDigits || number.scale < -3) {
        Digits mantissa = number;
        mantissa.scale = 1;
        const int exponent = number.scale - 1;
        return fmt::format("{}E{}{:02}", FixedText(mantissa, count - 1, false), exponent < 0 ? '-' : '+',
                           std::abs(exponent));
    }
    return FixedText(number, std::max(count - number.scale, 0), false);
}

std::string DecimalsText(double value, int significantDigits, int maxDecimals) {
    if (auto text = NonFinite(value)) return *text;
    Digits number = Exact(value);
    // Rounding to significant digits first removes binary noise, so 2.675 with 15 digits becomes
    // exactly 2.675 and then 2.68 at two decimals, where Fixed gives 2.67.
    RoundToDigits(number, significantDigits);
    RoundToDigits(number, number.scale + maxDecimals);
    // Trailing zeros were trimmed, so this is the number of places really needed: 12.0 prints as
    // "12".
    const int decimals = std::clamp(static_cast<int>(number.digits.size()) - number.scale, 0, maxDecimals);
    return FixedText(number, decimals, false);
}

}  // namespace

std::string NumberText::N0(double value) {
    return Rounded(value, 0, true);
}

std::string NumberText::Fixed(double value, int decimals) {
    return Rounded(value, decimals, false);
}

std::string NumberText::Decimals(double value, int maxDecimals) {
    return DecimalsText(value, 15, maxDecimals);
}

std::string NumberText::Decimals(float value, int maxDecimals) {
    return DecimalsText(value, 7, maxDecimals);
}

std::string NumberText::Exponent(double value, int decimals) {
    if (auto text = NonFinite(value)) return *text;
    return ExponentText(Exact(value), decimals);
}

std::string NumberText::Exponent(std::int64_t value, int decimals) {
    // Negated in unsigned arithmetic, so the lowest value has a magnitude too.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    return ExponentText(Integer(magnitude, value < 0), decimals);
}

std::string NumberText::Exponent(std::uint64_t value, int decimals) {
    return ExponentText(Integer(value, false), decimals);
}

std::string NumberText::General(double value) {
    if (auto text = NonFinite(value)) return *text;
    const Digits number = Parse(fmt::format("{}", value));
    // The limit grows with the digits present, so 1234567890123456 stays plain with its 16 digits
    // while 1e15, with a single digit, prints as 1E+15.
    return GeneralText(number, std::max(static_cast<int>(number.digits.size()), 15));
}

std::string NumberText::General(float value) {
    if (auto text = NonFinite(value)) return *text;
    const Digits number = Parse(fmt::format("{}", value));
    return GeneralText(number, std::max(static_cast<int>(number.digits.size()), 7));
}

std::string NumberText::General(double value, int significantDigits) {
    if (auto text = NonFinite(value)) return *text;
    Digits number = Exact(value);
    RoundToDigits(number, significantDigits);
    // The digit count also sets the exponent threshold: 1234.5 with 3 digits prints as 1.23E+03.
    return GeneralText(number, significantDigits);
}

// Takes the floor of value times ten to the power of decimals without multiplying: 0.29 at two
// decimals gives 29, even though the stored double is slightly below 0.29.
std::int64_t NumberText::FloorScaled(double value, int significantDigits, int decimals) {
    Digits number = Exact(value);
    RoundToDigits(number, significantDigits);
    const int kept = std::max(number.scale + decimals, 0);
    std::int64_t scaled = 0;
    for (int i = 0; i < kept; ++i) scaled = scaled * 10 + (number.At(i) - '0');
    // With trailing zeros trimmed, a digit past the kept ones means a nonzero remainder. Negative
    // values then go one lower: -1.25 at one decimal gives -13.
    const bool cutSomething = static_cast<int>(number.digits.size()) > kept;
    if (number.negative) scaled = -scaled - (cutSomething ? 1 : 0);
    return scaled;
}

double NumberText::RoundHalfToEven(double value) {
    const double whole = std::trunc(value);
    // std::round sends halves away from zero, so only exact halves need the parity test below: 2.5
    // gives 2, 3.5 gives 4 and -1.5 gives -2.
    if (std::abs(value - whole) != 0.5) return std::round(value);
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + (value > 0 ? 1.0 : -1.0);
}

int NumberText::RoundToEven(float value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfToEven(value);
    // Clamped before the cast, because converting an out-of-range value to int is undefined. The
    // bounds are compared as doubles, which hold both int limits exactly.
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
