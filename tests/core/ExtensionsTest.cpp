/*
 * Pins the short texts for large numbers, such as 12.3k. Scientify splits a float into a mantissa
 * and a power of ten, PresentationPostFix turns a power into a suffix, and Beautify builds the
 * finished text. The Beautify overloads differ: the ScientificFloat one rounds its decimals, while
 * the int and float ones cut the mantissa and log a warning when they do.
 */
#include <climits>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/Extensions.h"
#include "support/LogCapture.h"

namespace {

TEST(Extensions, ScientifyFloatRoundsTheMantissaToSevenDigits) {
    struct Case {
        float value;
        float prefix;
        int power;
    };
    // 1234568.5 has the mantissa 1.2345685 and must give 1.234569, which rounding halves to even
    // would not. The smallest subnormal floats come back as zero with power 0.
    const Case cases[] = {
        {1234.5678f, 1.234568f, 3}, {-0.05f, -5.0f, -2},        {0.0f, 0.0f, 0},
        {1.401298E-45f, 0.0f, 0},   {-1.401298E-45f, 0.0f, 0},  {1234567.5f, 1.234568f, 6},
        {1234568.5f, 1.234569f, 6}, {9999999.0f, 9.999999f, 6}, {3.4028235e38f, 3.402824f, 38},
    };
    for (const auto& c : cases) {
        const ScientificFloat value = Extensions::Scientify(c.value);
        EXPECT_FLOAT_EQ(value.Prefix(), c.prefix) << c.value;
        EXPECT_EQ(value.Power(), c.power) << c.value;
    }
    EXPECT_THROW(Extensions::Scientify(std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(Extensions::Scientify(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST(Extensions, BeautifyScientificFloat) {
    struct Case {
        float prefix;
        int power;
        const char* text;
    };
    // The power splits into a suffix step and a rest: 17 is 15 for "aa" plus 2, so 9.99 becomes
    // 999aa. Below 1000 no decimals are written, so 2.5 reads 3, and 0.5 rounds up to 1.
    const Case cases[] = {
        {1.5f, 2, "150"},       {1.5f, 3, "1.5k"},
        {9.99f, 17, "999aa"},   {1.25f, 4, "12.5k"},
        {5, 6, "5m"},           {1, 9, "1b"},
        {1, 12, "1t"},          {1, 15, "1aa"},
        {1.2345f, 4, "12.35k"}, {1.234567f, 5, "123.46k"},
        {2.5f, 0, "3"},         {-1.5f, 2, "-150"},
        {-2.5f, 3, "-2.5k"},    {1, -2, "0"},
        {5, -1, "1"},           {0, 0, "0"},
        {1, 93, "1ba"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::Beautify(ScientificFloat(c.prefix, c.power), 2), c.text);
    EXPECT_EQ(Extensions::Beautify(ScientificFloat(1.2345f, 4), 0), "12k");
}

TEST(Extensions, BeautifyIntCutsTheMantissaDown) {
    struct Case {
        int data;
        const char* text;
    };
    // Three digits are kept and the rest is cut: 1.2345 times 100 is 123.45, cut to 123, which
    // reads 12.3k. Negative values are not shortened but written in full with grouping.
    const Case cases[] = {
        {0, "0"},
        {80, "80"},
        {999, "999"},
        {1000, "1k"},
        {1234, "1.23k"},
        {12345, "12.3k"},
        {123456, "123k"},
        {1999999, "1.99m"},
        {INT_MAX, "2.14b"},
        {-12345, "-12,345"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extensions::Beautify(c.data, 2), c.text) << c.data;
}

TEST(Extensions, BeautifyFloat) {
    struct Case {
        float data;
        const char* text;
    };
    // 999.5 is still below 1000 when the form is chosen, so it rounds to "1,000" and not "1k". NaN
    // and infinity give words here, whereas Scientify throws on them.
    const Case cases[] = {
        {0.0f, "0"},
        {0.4f, "0"},
        {999.4f, "999"},
        {999.5f, "1,000"},
        {1500.5f, "1.5k"},
        {12345.6f, "12.3k"},
        {-5000.5f, "-5,001"},
        {3.4e38f, "340ah"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extensions::Beautify(c.data, 2), c.text) << c.data;
}

TEST(Extensions, EveryMantissaCutWritesAWarning) {
    // The capture has to exist before the calls whose warnings it counts. 999 needs no cut and so
    // logs nothing.
    test::LogCapture log;
    Extensions::Beautify(999, 2);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 0u);
    Extensions::Beautify(12345, 2);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Value: 1.2345, Adjustment: 100, Adjusted: 123"));
    Extensions::Beautify(12345.6f, 2);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Value: 1.23456, Adjustment: 100, Adjusted: 123"));
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 2u);
}

TEST(Extensions, PresentationPostFix) {
    struct Case {
        int power;
        const char* text;
    };
    // Each suffix covers three powers, and from 15 on the letters count in base 26. 2042 lies 675
    // full steps above 15, and 675 is 26 times 26 less one, hence "zz".
    const Case cases[] = {
        {0, ""},    {2, ""},    {3, "k"},   {5, "k"},   {6, "m"},     {9, "b"}, {12, "t"},
        {15, "aa"}, {18, "ab"}, {90, "az"}, {93, "ba"}, {2042, "zz"}, {-3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Extensions::PresentationPostFix(c.power), c.text) << c.power;
}

}  // namespace
