/*
 * Checks the conversion of Unix timestamps to DateTime, in milliseconds and in seconds. Both tests
 * run a table of stamps through the same overloaded function and compare ticks, then the kind for
 * positive stamps.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/DateTimeExtensions.h"

namespace {

TEST(DateTimeExtensionsTest, MillisecondsSinceTheUnixEpoch) {
    struct Case {
        std::int64_t milliseconds;
        DateTime expected;
    };
    // Only positive stamps count from 1970. Zero and negative ones give DateTime::MinValue(), not
    // the epoch or a date before it.
    const Case cases[] = {
        {1, DateTime::Create(1970, 1, 1, 0, 0, 0, 1)},
        {1'000, DateTime::Create(1970, 1, 1, 0, 0, 1)},
        {1'772'892'309'123, DateTime::Create(2026, 3, 7, 14, 5, 9, 123)},
        {253'402'300'799'999, DateTime::Create(9999, 12, 31, 23, 59, 59, 999)},
        // Past the last date, up to the largest stamp: clamped to the last date.
        {253'402'300'800'000, DateTime::MaxValue()},
        {std::numeric_limits<std::int64_t>::max(), DateTime::MaxValue()},
        {0, DateTime::MinValue()},
        {-1, DateTime::MinValue()},
        {std::numeric_limits<std::int64_t>::min(), DateTime::MinValue()},
    };
    for (const auto& c : cases) {
        // The argument's type selects the unit: a 64-bit integer is read as milliseconds, a plain
        // int as seconds.
        const DateTime time = DateTimeExtensions::FromUnixTimestamp(c.milliseconds);
        EXPECT_EQ(time.Ticks(), c.expected.Ticks()) << c.milliseconds;
        if (c.milliseconds > 0) {
            EXPECT_EQ(time.Kind(), DateTimeKind::Utc) << c.milliseconds;
        }
    }
}

TEST(DateTimeExtensionsTest, SecondsSinceTheUnixEpoch) {
    struct Case {
        int seconds;
        DateTime expected;
    };
    // The largest int still lies well inside the calendar, so seconds need no clamping at the top.
    const Case cases[] = {
        {1, DateTime::Create(1970, 1, 1, 0, 0, 1)},
        {1'772'892'309, DateTime::Create(2026, 3, 7, 14, 5, 9)},
        {std::numeric_limits<int>::max(), DateTime::Create(2038, 1, 19, 3, 14, 7)},
        {0, DateTime::MinValue()},
        {std::numeric_limits<int>::min(), DateTime::MinValue()},
    };
    for (const auto& c : cases) {
        const DateTime time = DateTimeExtensions::FromUnixTimestamp(c.seconds);
        EXPECT_EQ(time.Ticks(), c.expected.Ticks()) << c.seconds;
        if (c.seconds > 0) {
            EXPECT_EQ(time.Kind(), DateTimeKind::Utc) << c.seconds;
        }
    }
}

}  // namespace
