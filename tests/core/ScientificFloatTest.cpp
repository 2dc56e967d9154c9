/*
 * Checks a number type that holds a float mantissa and an int power of ten. Construction
 * normalises to one digit before the point, and arithmetic, conversions and JSON reading are all
 * expected to yield that same form. Most tests are tables of raw Pair values, turned into
 * ScientificFloat inside the loop and compared through ExpectValue. Extreme inputs saturate, clamp
 * with a logged warning or throw, depending on the operation.
 */
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/ScientificFloat.h"
#include "support/LogCapture.h"

namespace {

using engine::LogChannel;

// Plain numbers with no normalising, so a table can hold an input such as 123E0 next to its
// expected 1.23E2.
struct Pair {
    float prefix;
    int power;
};

// The mantissa may differ by a few units in the last place, but the power must match exactly.
// Because value is a ScientificFloat reference, passing an int or float runs the implicit
// conversion at the call.
void ExpectValue(const ScientificFloat& value, Pair expected) {
    EXPECT_FLOAT_EQ(value.Prefix(), expected.prefix);
    EXPECT_EQ(value.Power(), expected.power);
}

TEST(ScientificFloat, ConstructionNormalisesToOneDigitBeforeThePoint) {
    struct Case {
        Pair input;
        Pair expected;
    };
    // Each place the point moves is added to the given power: -950E1 moves two places and becomes
    // -9.5E3. A zero of either sign drops its power and is stored as 0E0.
    const Case cases[] = {
        {{123.0f, 0}, {1.23f, 2}},  {{-0.05f, 0}, {-5.0f, -2}}, {{0.0f, 7}, {0.0f, 0}},
        {{1.5f, 3}, {1.5f, 3}},     {{12.5f, 3}, {1.25f, 4}},   {{-950.0f, 1}, {-9.5f, 3}},
        {{9.99f, 17}, {9.99f, 17}}, {{-0.0f, 4}, {0.0f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.prefix << " " << c.input.power);
        ExpectValue(ScientificFloat(c.input.prefix, c.input.power), c.expected);
    }
    ExpectValue(ScientificFloat(), {0.0f, 0});
    ExpectValue(ScientificFloat::Zero, {0.0f, 0});
}

TEST(ScientificFloat, ConstructionRejectsAMantissaThatRoundingLeavesBelowOne) {
    try {
        // This float is the last one below 0.1, and ten times it is 0.99999994, still short of 1.
        // Such a mantissa is refused instead of being stored out of range.
        ScientificFloat(0.099999994f, 0);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Prefix of a scientific expression should be higher than 1!");
    }
    // Infinity and NaN have no one-digit mantissa, so they fail with the same exception type.
    EXPECT_THROW(ScientificFloat(std::numeric_limits<float>::infinity(), 0), std::invalid_argument);
    EXPECT_THROW(ScientificFloat(std::numeric_limits<float>::quiet_NaN(), 0), std::invalid_argument);
}

TEST(ScientificFloat, Addition) {
    struct Case {
        Pair a;
        Pair b;
        Pair sum;
    };
    // Operands are brought to a common power and the result is normalised again: -3E2 + 5E1 is
    // -300 + 50, giving -2.5E2. At the top of the range 9 + 9 would need a power of INT_MAX + 1,
    // so only the mantissa 1.8 is kept. The last row has a power gap too wide for an int and must
    // still give the larger operand.
    const Case cases[] = {
        {{1, 40}, {5, 5}, {1, 40}},  // powers 35 apart: the smaller operand is dropped
        {{5, 5}, {1, 40}, {1, 40}},
        {{1, 30}, {5, 0}, {1, 30}},  // lost to single precision
        {{9, 0}, {2, 0}, {1.1f, 1}},
        {{5, 0}, {-5, 0}, {0, 0}},
        {{-3, 2}, {5, 1}, {-2.5f, 2}},
        {{0, 0}, {4.5f, -7}, {4.5f, -7}},
        {{9, INT_MAX}, {9, INT_MAX}, {1.8f, INT_MAX}},  // the power saturates
        {{1, INT_MIN}, {1, INT_MAX}, {1, INT_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a.prefix << "E" << c.a.power << " + " << c.b.prefix << "E" << c.b.power);
        ExpectValue(ScientificFloat(c.a.prefix, c.a.power) + ScientificFloat(c.b.prefix, c.b.power), c.sum);
    }
}

TEST(ScientificFloat, Multiplication) {
    struct Case {
        Pair a;
        Pair b;
        Pair product;
    };
    // Mantissas multiply and powers add, then the result is normalised: 5 * 4 is 20, stored as
    // 2E1. A zero factor also resets the power, so 7.5E12 * 0 is 0E0 and not 0E12. Two powers of
    // INT_MAX stay at INT_MAX instead of wrapping.
    const Case cases[] = {
        {{5, 0}, {4, 0}, {2, 1}},
        {{7.5f, 12}, {0, 0}, {0, 0}},
        {{0, 0}, {7.5f, 12}, {0, 0}},
        {{2, 3}, {3, -5}, {6, -2}},
        {{-5, 2}, {4, 1}, {-2, 4}},
        {{-2, 1}, {-2, 1}, {4, 2}},
        {{5, INT_MAX}, {5, INT_MAX}, {2.5f, INT_MAX}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a.prefix << "E" << c.a.power << " * " << c.b.prefix << "E" << c.b.power);
        ExpectValue(ScientificFloat(c.a.prefix, c.a.power) * ScientificFloat(c.b.prefix, c.b.power),
                    c.product);
    }
}

TEST(ScientificFloat, EqualityTreatsEveryZeroAlike) {
    struct Case {
        Pair a;
        Pair b;
        bool equal;
    };
    // 0E7 and 0E-3 are equal because construction sets both powers to 0. For other values both
    // mantissa and power have to match.
    const Case cases[] = {
        {{0, 7}, {0, -3}, true},        {{1.5f, 3}, {1.5f, 3}, true},   {{1.5f, 3}, {1.5f, 4}, false},
        {{1.5f, 3}, {-1.5f, 3}, false}, {{1.5f, 3}, {1.25f, 3}, false},
    };
    for (const auto& c : cases) {
        const ScientificFloat a(c.a.prefix, c.a.power);
        const ScientificFloat b(c.b.prefix, c.b.power);
        EXPECT_EQ(a == b, c.equal) << c.a.prefix << "E" << c.a.power << " vs " << c.b.prefix << "E"
                                   << c.b.power;
    }
    // An absent value: two absent ones are equal, one absent one differs.
    const std::optional<ScientificFloat> absent;
    EXPECT_TRUE(absent == std::optional<ScientificFloat>());
    EXPECT_FALSE(absent == std::optional<ScientificFloat>(ScientificFloat::Zero));
}

TEST(ScientificFloat, GreaterLetsThePowerDecideFirst) {
    struct Case {
        Pair a;
        Pair b;
        bool greater;
    };
    // Mantissas are compared only when the powers are equal, as in -1E3 > -2E3. The order
    // therefore differs from the numeric one for mixed signs and for values between -1 and 1.
    const Case cases[] = {
        {{5, -1}, {0, 0}, false},                            // a positive value below 1 compares below zero
        {{0, 0}, {5, -1}, true},   {{-5, 3}, {5, 2}, true},  // whatever the signs
        {{-5, -1}, {0, 0}, false}, {{0, 0}, {-5, 0}, true},  {{2, 3}, {1, 3}, true},
        {{1, 3}, {1, 3}, false},   {{-1, 3}, {-2, 3}, true},
    };
    for (const auto& c : cases) {
        const ScientificFloat a(c.a.prefix, c.a.power);
        const ScientificFloat b(c.b.prefix, c.b.power);
        EXPECT_EQ(a > b, c.greater) << c.a.prefix << "E" << c.a.power << " > " << c.b.prefix << "E"
                                    << c.b.power;
    }
    // 1E2 beats 5E1 in either argument position, although its mantissa is the smaller one.
    ExpectValue(ScientificFloat::Max({1, 2}, {5, 1}), {1, 2});
    ExpectValue(ScientificFloat::Max({5, 1}, {1, 2}), {1, 2});
}

TEST(ScientificFloat, ImplicitConversionsRoundToSevenDigits) {
    ExpectValue(45000, {4.5f, 4});
    // -2147483648 keeps seven digits, and the last one is rounded up from 3 to 4.
    ExpectValue(INT_MIN, {-2.147484f, 9});
    ExpectValue(std::uint64_t{18446744073709551615u}, {1.844674f, 19});
    ExpectValue(std::uint64_t{0}, {0, 0});
    ExpectValue(1234.5678f, {1.234568f, 3});
    ExpectValue(-0.00012345f, {-1.2345f, -4});
    // The nearest float to this literal is 10 itself, so the result is 1E1 and not 9.999999E0.
    ExpectValue(9.9999999f, {1, 1});
    ExpectValue(1.401298E-45f, {0, 0});  // the smallest positive float counts as zero
    ExpectValue(2.802597E-45f, {2.802597f, -45});
}

TEST(ScientificFloat, ToDoubleGivesZeroAndWarnsBeyondTheDoubleRange) {
    test::LogCapture log;
    EXPECT_DOUBLE_EQ(static_cast<double>(ScientificFloat(1.5f, 3)), 1500.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(ScientificFloat(-2.5f, -2)), -0.025);
    // Checked before the overflowing conversion, since the capture keeps collecting and would then
    // hold a warning.
    EXPECT_EQ(log.Count(LogChannel::Warning), 0u);
    // A value beyond the double range becomes 0, not infinity, so the warning is the only sign of
    // the overflow.
    EXPECT_EQ(static_cast<double>(ScientificFloat(-1, 400)), 0.0);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "-1E+400 cannot be converted to double. Overflow"));
}

TEST(ScientificFloat, ToIntegersTruncateAndClampWithAWarning) {
    struct Case {
        Pair value;
        std::int64_t asLong;
        std::int32_t asInt;
    };
    // Fractions are cut toward zero, so -2.5 gives -2 and 0.5 gives 0. 2.5E9 fits 64 bits but
    // clamps as a 32-bit value. 9E18 still fits 64 bits, while 9.3E18 passes the limit of about
    // 9.22E18 and clamps.
    const Case cases[] = {
        {{1.5f, 3}, 1500, 1500},
        {{-2.5f, 0}, -2, -2},
        {{5, -1}, 0, 0},
        {{2.5f, 9}, 2500000000, INT_MAX},
        {{-2.5f, 9}, -2500000000, INT_MIN},
        {{9, 18}, 9000000000000000000, INT_MAX},
        {{9.3f, 18}, INT64_MAX, INT_MAX},
        {{-1, 400}, INT64_MIN, INT_MIN},
        {{1, INT_MAX}, INT64_MAX, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.prefix << "E" << c.value.power);
        const ScientificFloat value(c.value.prefix, c.value.power);
        EXPECT_EQ(static_cast<std::int64_t>(value), c.asLong);
        EXPECT_EQ(static_cast<std::int32_t>(value), c.asInt);
    }
    test::LogCapture log;
    EXPECT_EQ(static_cast<std::int32_t>(ScientificFloat(3, 9)), INT_MAX);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "3E+9 cannot be converted to int. Overflow"));
    EXPECT_EQ(static_cast<std::int64_t>(ScientificFloat(-1, 19)), INT64_MIN);
    // The warning calls the 64-bit target "long" and writes the value in the same form as
    // ToString.
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "-1E+19 cannot be converted to long. Overflow"));
}

TEST(ScientificFloat, ToStringWritesMantissaAndPower) {
    struct Case {
        Pair value;
        const char* text;
    };
    // The power always has a sign, even for 0, and a whole mantissa is written without a decimal
    // point.
    const Case cases[] = {
        {{1.5f, 3}, "1.5E+3"}, {{2, -2}, "2E-2"},         {{-1.234568f, 9}, "-1.234568E+9"},
        {{0, 0}, "0E+0"},      {{9.99f, 17}, "9.99E+17"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScientificFloat(c.value.prefix, c.value.power).ToString(), c.text);
}

TEST(ScientificFloat, JsonRecordRoundTrips) {
    // ordered_json keeps the order in which the fields were written, while plain json sorts its
    // keys and so puts _power first.
    EXPECT_EQ(nlohmann::ordered_json(ScientificFloat(1.23f, 2)).dump(), R"({"_prefix":1.23,"_power":2})");
    EXPECT_EQ(nlohmann::json(ScientificFloat::Zero).dump(), R"({"_power":0,"_prefix":0.0})");
    // Includes the float one step above 1 and both ends of the int range for the power, where a
    // lost digit or a narrowed number would show.
    const ScientificFloat values[] = {
        {1.23f, 2},           {-9.99f, 17}, {1.401298f, -45}, {3.4028235f, 38}, {1.0000001f, INT_MAX},
        {7.654321f, INT_MIN}, {},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.ToString());
        const auto read = nlohmann::json::parse(nlohmann::json(value).dump()).get<ScientificFloat>();
        // Compared exactly, without the tolerance of ExpectValue, because the text form has to
        // preserve every bit of the mantissa.
        EXPECT_EQ(read.Prefix(), value.Prefix());
        EXPECT_EQ(read.Power(), value.Power());
        const auto ordered = nlohmann::ordered_json::parse(nlohmann::ordered_json(value).dump());
        EXPECT_EQ(ordered.get<ScientificFloat>(), value);
    }
}

TEST(ScientificFloat, JsonReadNormalisesAndRejectsBrokenRecords) {
    // A record need not be normalised: 12.5E3 is read as 1.25E4, and a zero mantissa drops its
    // power of 12.
    ExpectValue(nlohmann::json::parse(R"({"_prefix":12.5,"_power":3})").get<ScientificFloat>(), {1.25f, 4});
    ExpectValue(nlohmann::json::parse(R"({"_prefix":0,"_power":12})").get<ScientificFloat>(), {0, 0});
    // Both fields are required and must be numbers, with a whole power. The two large powers are
    // one past either end of int, and 1e39 is beyond the float maximum of about 3.4e38. These end
    // in a JSON exception, not in the constructor's invalid_argument.
    const char* broken[] = {
        R"({"_power":3})",
        R"({"_prefix":1.5})",
        R"({"_prefix":"1.5","_power":3})",
        R"({"_prefix":1.5,"_power":3.5})",
        R"({"_prefix":1.5,"_power":2147483648})",
        R"({"_prefix":1.5,"_power":-2147483649})",
        R"({"_prefix":1e39,"_power":0})",
        R"([1.5,3])",
    };
    for (const char* text : broken) {
        EXPECT_THROW(nlohmann::json::parse(text).get<ScientificFloat>(), nlohmann::json::exception) << text;
    }
}

}  // namespace
