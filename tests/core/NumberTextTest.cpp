/*
 * Pins the number texts of NumberText for doubles, floats and 64-bit integers, along with its
 * rounding helpers, mostly through tables of value and result. The formats differ in what they
 * round: Fixed works on the exact stored value, Decimals first reduces it to fifteen significant
 * digits, and General looks for the shortest text that reads back as the same number. The last
 * test changes the global locale to show that the texts do not follow it.
 */
#include <climits>
#include <cstdint>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "core/NumberText.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, N0GroupsThousandsAndRoundsHalvesAwayFromZero) {
    // Halves move away from zero on both sides, and a value that rounds to zero loses its minus
    // sign, as -0.4 does. Large values are written out in full, without an exponent.
    const DoubleCase cases[] = {
        {0, "0"},
        {1234567.5, "1,234,568"},
        {2.5, "3"},
        {-2.5, "-3"},
        {0.5, "1"},
        {-0.4, "0"},
        {999.5, "1,000"},
        {-2147483648.0, "-2,147,483,648"},
        {100000, "100,000"},
        {1e21, "1,000,000,000,000,000,000,000"},
        {kNaN, "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::N0(c.value), c.text) << c.value;
}

TEST(NumberText, FixedKeepsTrailingZerosAndRoundsTheExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.125 is exact in binary, so it is a true half and goes up to 0.13. A negative value that
    // rounds to zero again drops its sign.
    const Case cases[] = {
        {3, 2, "3.00"},  {0.125, 2, "0.13"},       {1.005, 2, "1.00"},  // 1.005 is stored a little below
        {-1.5, 0, "-2"}, {1234.5678, 1, "1234.6"}, {-0.001, 2, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Fixed(c.value, c.decimals), c.text) << c.value;
}

TEST(NumberText, DecimalsDropTrailingZerosAfterCuttingToFifteenDigits) {
    struct Case {
        double value;
        int maxDecimals;
        const char* text;
    };
    // 2.05 is stored slightly below 2.05 and would round to 2.0 directly. Cut to fifteen digits it
    // is 2.05 again, a half that goes up to 2.1. There is no grouping, so 999.9 gives 1000.
    const Case cases[] = {
        {12.345, 2, "12.35"}, {12.5, 2, "12.5"}, {3.0, 2, "3"},
        {0.004, 2, "0"},      {1.999, 2, "2"},   {-0.125, 2, "-0.13"},
        {999.9, 0, "1000"},   {2.05, 1, "2.1"},  {1234567.891, 2, "1234567.89"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Decimals(c.value, c.maxDecimals), c.text) << c.value;
    EXPECT_EQ(NumberText::Decimals(12.3f, 2), "12.3");
    EXPECT_EQ(NumberText::Decimals(0.125f, 2), "0.13");
}

TEST(NumberText, ExponentHasAtLeastThreePowerDigits) {
    // Rounding can carry into a new power: 9.9999999 becomes 10.000000 and is written as
    // 1.000000E+001.
    const DoubleCase cases[] = {
        {1234.5678, "1.234568E+003"}, {0.0, "0.000000E+000"},       {-0.00012345, "-1.234500E-004"},
        {9.9999999, "1.000000E+001"}, {1234567.5, "1.234568E+006"},  // halves away from zero
        {1234568.5, "1.234569E+006"}, {1e300, "1.000000E+300"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Exponent(c.value, 6), c.text) << c.value;
    EXPECT_EQ(NumberText::Exponent(1.5, 0), "2E+000");
    // The magnitude of INT64_MIN does not fit into int64_t, so negating the value in that type
    // would overflow.
    EXPECT_EQ(NumberText::Exponent(std::int64_t{INT64_MIN}, 6), "-9.223372E+018");
    EXPECT_EQ(NumberText::Exponent(std::int64_t{45000}, 6), "4.500000E+004");
    EXPECT_EQ(NumberText::Exponent(std::uint64_t{18446744073709551615u}, 6), "1.844674E+019");
}

TEST(NumberText, GeneralIsTheShortestRoundTripText) {
    // Doubles switch to an exponent at 1e15 and again below 0.0001. The double nearest to
    // 1.2345678901234567e17 is 123456789012345664, so its seventeen digits end in 66 and not 67.
    const DoubleCase doubles[] = {
        {0, "0"},
        {0.1, "0.1"},
        {-1.5, "-1.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {1.2345678901234567e17, "1.2345678901234566E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-300, "-2.5E-300"},
        {kNaN, "NaN"},
    };
    for (const auto& c : doubles) EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
    struct FloatCase {
        float value;
        const char* text;
    };
    // 1e7f already takes an exponent, while 16777216, which needs eight digits to read back, is
    // written in full.
    const FloatCase floats[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {16777216.0f, "16777216"},
        {1e7f, "1E+07"},
        {1e8f, "1E+08"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.2345678f, "1.2345678"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : floats) EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
    // With a digit limit the text is rounded to that many digits, and a number with more whole
    // digits than the limit takes an exponent.
    EXPECT_EQ(NumberText::General(1.23456789, 7), "1.234568");
    EXPECT_EQ(NumberText::General(1.5f, 7), "1.5");
    EXPECT_EQ(NumberText::General(12345678.0, 7), "1.234568E+07");
}

TEST(NumberText, FloorScaledCutsAfterTheSignificantDigits) {
    struct Case {
        double value;
        int significantDigits;
        int decimals;
        std::int64_t scaled;
    };
    // The value is first rounded to its significant digits, then scaled and floored.
    // 1.2999999523162842 is 1.3f widened to double: at seven digits it is 1.3 and gives 130, where
    // fifteen digits would give 129. Flooring goes down for negatives, so -1.231 gives -124.
    const Case cases[] = {
        {1.2389, 15, 2, 123},     {1.23, 15, 2, 123},  // 1.23 is stored a little below
        {0.999999999, 15, 2, 99}, {-1.231, 15, 2, -124}, {1.2999999523162842, 7, 2, 130}, {5, 15, 0, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::FloorScaled(c.value, c.significantDigits, c.decimals), c.scaled) << c.value;
    }
}

TEST(NumberText, RoundToEvenTakesHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int rounded;
    };
    // Values outside the int range stop at its ends, and NaN gives 0. 2.4999998f lies just below a
    // half and must not be taken for one.
    const Case cases[] = {
        {22.5f, 22}, {23.5f, 24},      {-22.5f, -22},     {-23.5f, -24},
        {0.5f, 0},   {1.5f, 2},        {2.4999998f, 2},   {2.6f, 3},
        {-0.5f, 0},  {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::RoundToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(NumberText::RoundHalfToEven(2.5), 2.0);
    EXPECT_EQ(NumberText::RoundHalfToEven(12344.5), 12344.0);
    // This is the double next to one half, where adding 0.5 to the magnitude before flooring would
    // give 1. EXPECT_EQ treats -0.0 and 0.0 as equal, so either sign of zero passes.
    EXPECT_EQ(NumberText::RoundHalfToEven(-0.49999999999999994), -0.0);
}

// A global locale with a decimal comma and point grouping leaves the texts alone.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds a byte of value three, not the digit character, and stands for groups of
    // three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, IgnoresTheMachineLocale) {
    // The new locale takes ownership of the facet and deletes it when its last user is gone.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(NumberText::N0(1234567.0), "1,234,567");
    EXPECT_EQ(NumberText::Decimals(12.5, 2), "12.5");
    EXPECT_EQ(NumberText::General(0.25), "0.25");
    EXPECT_EQ(NumberText::Exponent(1234.5678, 6), "1.234568E+003");
    // The checks above are EXPECT and not ASSERT, so a failure still reaches this line. An early
    // return would leave the comma locale to later tests in the process.
    std::locale::global(previous);
}

}  // namespace
