/*
 * Implements decimal floating-point arithmetic on a float mantissa and an int power. The
 * two-argument constructor sets the invariant that the mantissa is zero or has one digit before
 * the point, and sums, products and JSON input all pass through it. The operators rely on that
 * form: equality compares the fields directly, and ordering looks at the power before the
 * mantissa. Power sums are made in 64 bits and then clamped, so they cannot overflow on the way.
 */
#include "core/ScientificFloat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Extensions.h"
#include "core/NumberText.h"
#include "engine/Log.h"

namespace {

// Keeps intermediate mantissas finite.
float ClampMantissa(float value) {
    // Infinity also lands here and becomes 9.99, which is already in normalised form.
    if (value >= std::numeric_limits<float>::max()) return 9.99f;
    if (value <= -std::numeric_limits<float>::max()) return -9.99f;
    return value;
}

// Powers saturate at the int range instead of wrapping.
int ClampPower(std::int64_t power) {
    return static_cast<int>(
        std::clamp<std::int64_t>(power, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncates in double precision, then checks the range before the cast, because casting an
// out-of-range double to an integer is undefined. For a 32-bit target, 2.5E+9 is not below
// 2147483648, so it warns and returns 2147483647.
template <typename Integer>
Integer ToInteger(const ScientificFloat& value, std::string_view typeName) {
    const double truncated = std::trunc(static_cast<double>(value.Prefix()) * std::pow(10.0, value.Power()));
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // -min is a power of two, exact in a double, where max may not be.
    if (truncated >= kLowest && truncated < -kLowest) return static_cast<Integer>(truncated);
    engine::Log::Warning(fmt::format("{} cannot be converted to {}. Overflow", value.ToString(), typeName));
    // The sign alone picks the limit, which also covers an infinite result from a very large
    // power.
    return truncated < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <typename Json>
void WriteJson(Json& json, const ScientificFloat& value) {
    // The double nearest the float's shortest text, so the stored text reads "1.23", not 1.2300000190734863.
    const std::string text = NumberText::General(value.Prefix());
    double prefix = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), prefix);
    json = Json::object();
    json["_prefix"] = prefix;
    json["_power"] = value.Power();
}

template <typename Json>
void ReadJson(const Json& json, ScientificFloat& value) {
    // A missing key makes at() throw before value is touched; value is assigned only in the last
    // step, so a failed read leaves it unchanged.
    const Json& prefix = json.at("_prefix");
    const Json& power = json.at("_power");
    if (!prefix.is_number()) {
        throw Json::type_error::create(302, "\"_prefix\" must be a number", &prefix);
    }
    // Refuses fractions such as 1.5, which a plain conversion to int would silently cut to 1.
    if (!power.is_number_integer()) {
        throw Json::type_error::create(302, "\"_power\" must be an integer", &power);
    }
    // Read as a double so that the range can be tested before narrowing to float.
    const double mantissa = prefix.template get<double>();
    if (std::abs(mantissa) > std::numeric_limits<float>::max()) {
        throw Json::out_of_range::create(406, "\"_prefix\" is out of the float range", &prefix);
    }
    // Unsigned numbers are tested on their own, because a value above the signed 64-bit maximum
    // would turn negative if read as signed and could pass the wrong test.
    const bool powerFits = power.is_number_unsigned()
                               ? power.template get<std::uint64_t>() <= std::numeric_limits<int>::max()
                               : power.template get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                     power.template get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!powerFits) throw Json::out_of_range::create(406, "\"_power\" is out of the int range", &power);
    const int exponent = power.template get<int>();
    // The constructor normalises, so a stored 12.5 with power 3 becomes 1.25 with power 4.
    value = ScientificFloat(static_cast<float>(mantissa), exponent);
}

}  // namespace

const ScientificFloat ScientificFloat::Zero;

// Works on the magnitude and puts the sign back at the end, since the logarithm needs a positive
// number. For 1234.5 with power 2 the shift is 3, giving 1.2345 and power 5; for 0.05 with power 0
// it is -2, giving 5 and power -2.
ScientificFloat::ScientificFloat(float prefix, int power) {
    float magnitude = std::abs(prefix);
    // A zero prefix drops the given power, so zero is held as 0 and 0, and the logarithm of zero
    // is never taken.
    if (magnitude == 0.0f) return;
    if (!std::isfinite(magnitude)) {
        throw std::invalid_argument("Prefix of a scientific expression should be a finite number!");
    }
    std::int64_t normalisedPower = power;
    if (magnitude >= 10.0f || magnitude < 1.0f) {
        const int shift = static_cast<int>(std::floor(std::log10(magnitude)));
        magnitude = magnitude / std::pow(10.0f, static_cast<float>(shift));
        normalisedPower += shift;
    }
    if (magnitude < 1.0f) {
        throw std::invalid_argument("Prefix of a scientific expression should be higher than 1!");
    }
    _prefix = std::signbit(prefix) ? -magnitude : magnitude;
    _power = ClampPower(normalisedPower);
}

ScientificFloat::ScientificFloat(float value) : ScientificFloat(Extensions::Scientify(value)) {}

ScientificFloat::ScientificFloat(int value) : ScientificFloat(Extensions::Scientify(value)) {}

ScientificFloat::ScientificFloat(std::uint64_t value) : ScientificFloat(Extensions::Scientify(value)) {}

// Scales both mantissas to the lower power, adds them and normalises the sum. For 5E+2 plus 7E+1
// the lower power is 1, so 50 + 7 = 57, the shift is 1 and the result is 5.7E+2.
ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b) {
    // Widened first, because the difference of two ints can exceed the int range.
    const std::int64_t gap = static_cast<std::int64_t>(a._power) - b._power;
    if (gap > 30) return a;
    if (gap < -30) return b;
    const int lower = std::min(a._power, b._power);
    const float x = ClampMantissa(std::pow(10.0f, static_cast<float>(a._power - lower)) * a._prefix);
    const float y = ClampMantissa(std::pow(10.0f, static_cast<float>(b._power - lower)) * b._prefix);
    const float sum = x + y;
    // Operands that cancel out must stop here, as the logarithm of zero is minus infinity and
    // cannot be cast to int.
    if (sum == 0.0f) return ScientificFloat::Zero;
    // The shift is negative when most of the value cancels: 1.5 minus 1.4 leaves about 0.1, so the
    // shift is -1.
    const int shift = static_cast<int>(std::floor(std::log10(std::abs(static_cast<double>(sum)))));
    const float mantissa = ClampMantissa(static_cast<float>(sum / std::pow(10.0, shift)));
    return ScientificFloat(mantissa, ClampPower(static_cast<std::int64_t>(lower) + shift));
}

ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b) {
    if (a._prefix == 0.0f || b._prefix == 0.0f) return ScientificFloat::Zero;
    const float product = a._prefix * b._prefix;
    // Two normalised mantissas multiply to at least 1 in magnitude, so the logarithm is not
    // negative and the cast rounds down. For 4E+3 times 5E+2 the product is 20 and the shift 1,
    // giving 2 with power 3 + 2 + 1 = 6.
    const int shift = static_cast<int>(std::log10(std::abs(product)));
    const float mantissa = ClampMantissa(product / std::pow(10.0f, static_cast<float>(shift)));
    return ScientificFloat(mantissa, ClampPower(static_cast<std::int64_t>(a._power) + b._power + shift));
}

bool operator==(const ScientificFloat& a, const ScientificFloat& b) {
    if (a._prefix == 0.0f && b._prefix == 0.0f) return true;
    return a._power == b._power && a._prefix == b._prefix;
}

bool operator>(const ScientificFloat& a, const ScientificFloat& b) {
    return a._power > b._power || (a._power == b._power && a._prefix > b._prefix);
}

ScientificFloat ScientificFloat::Max(const ScientificFloat& a, const ScientificFloat& b) {
    return a > b ? a : b;
}

ScientificFloat::operator double() const {
    const double value = static_cast<double>(_prefix) * std::pow(10.0, _power);
    // Catches overflow only; a value too small for a double becomes 0 without a warning.
    if (!std::isfinite(value)) {
        engine::Log::Warning(ToString() + " cannot be converted to double. Overflow");
        return 0.0;
    }
    return value;
}

ScientificFloat::operator std::int32_t() const {
    return ToInteger<std::int32_t>(*this, "int");
}

ScientificFloat::operator std::int64_t() const {
    return ToInteger<std::int64_t>(*this, "long");
}

std::string ScientificFloat::ToString() const {
    // A negative power brings its own minus sign, so only the plus has to be added.
    return fmt::format("{}{}{}", NumberText::General(_prefix, 7), _power >= 0 ? "E+" : "E", _power);
}

void to_json(nlohmann::json& json, const ScientificFloat& value) {
    WriteJson(json, value);
}

void to_json(nlohmann::ordered_json& json, const ScientificFloat& value) {
    WriteJson(json, value);
}

void from_json(const nlohmann::json& json, ScientificFloat& value) {
    ReadJson(json, value);
}

void from_json(const nlohmann::ordered_json& json, ScientificFloat& value) {
    ReadJson(json, value);
}
