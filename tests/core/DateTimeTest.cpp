/*
 * Checks the DateTime value type: building it from calendar fields, reading the fields back,
 * arithmetic, comparison, the engine's clock and conversion to wall time. A value is a count of
 * 100-nanosecond ticks from the start of year 1 plus a kind, and equality looks at the ticks
 * alone. That is why tests on the kind assert it separately, and why expected dates are often
 * built without one. Only the clock test needs a running app.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "engine/HeadlessApp.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The last two fields have defaults, so the table of rejected dates can leave them out.
struct CivilCase {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks = 0;
    int dayOfWeek = 0;
};

TEST(DateTimeTest, CreateGivesTicksAndReadsFieldsBack) {
    // Days of the week count from Sunday as 0: 1 January 1970 was a Thursday, so 4. The last row
    // is 9,999 ticks short of the maximum because a millisecond holds 10,000 ticks and Create can
    // only reach its first one.
    const CivilCase cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, 4},
        {2024, 2, 29, 12, 0, 0, 0, 638'448'048'000'000'000, 4},
        {2026, 3, 7, 14, 5, 9, 123, 639'084'891'091'230'000, 6},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const DateTime time =
            DateTime::Create(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(time.Ticks(), c.ticks);
        EXPECT_EQ(time.Kind(), DateTimeKind::Unspecified);
        EXPECT_EQ(time.Year(), c.year);
        EXPECT_EQ(time.Month(), c.month);
        EXPECT_EQ(time.Day(), c.day);
        EXPECT_EQ(time.Hour(), c.hour);
        EXPECT_EQ(time.Minute(), c.minute);
        EXPECT_EQ(time.Second(), c.second);
        EXPECT_EQ(time.Millisecond(), c.millisecond);
        EXPECT_EQ(time.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ(DateTime::Create(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, CreateRejectsFieldsOutsideTheCalendar) {
    // Each row breaks one field. 29 February fails in 2026, and also in 2100, since a century year
    // is a leap year only when divisible by 400.
    const CivilCase cases[] = {
        {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2026, 0, 1, 0, 0, 0, 0},
        {2026, 13, 1, 0, 0, 0, 0}, {2026, 1, 0, 0, 0, 0, 0},  {2026, 1, 32, 0, 0, 0, 0},
        {2026, 2, 29, 0, 0, 0, 0}, {2100, 2, 29, 0, 0, 0, 0}, {2026, 1, 1, 24, 0, 0, 0},
        {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 60, 0}, {2026, 1, 1, 0, 0, 0, 1000},
        {2026, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                        << c.minute << ":" << c.second << "." << c.millisecond);
        EXPECT_THROW(DateTime::Create(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond),
                     std::out_of_range);
    }
}

TEST(DateTimeTest, ArithmeticMovesByCalendarUnits) {
    // Half an hour before the new year, so small steps carry through day, month and year at once.
    const DateTime start = DateTime::Create(2026, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1), DateTime::Create(2027, 1, 1, 23, 30));
    EXPECT_EQ(start.AddHours(0.5), DateTime::Create(2027, 1, 1));
    EXPECT_EQ(start.AddMinutes(-90), DateTime::Create(2026, 12, 31, 22));
    EXPECT_EQ(start.AddSeconds(1.5), DateTime::Create(2026, 12, 31, 23, 30, 1, 500));
    // A quarter of a millisecond is 2,500 ticks, so fractions are kept below the millisecond.
    EXPECT_EQ(start.AddMilliseconds(0.25).Ticks() - start.Ticks(), 2'500);
    // One tick back from 23:30:00 lands in 23:29:59, so the borrow runs through seconds and
    // minutes.
    EXPECT_EQ(start.AddTicks(-1).Second(), 59);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Utc);

    const DateTime later = start.AddSeconds(90);
    EXPECT_EQ(later - start, 90s);
    EXPECT_EQ(start + duration_cast<TimeSpan>(90s), later);
    EXPECT_EQ(later - duration_cast<TimeSpan>(90s), start);
}

TEST(DateTimeTest, ArithmeticPastEitherEndClampsAndKeepsTheKind) {
    // These offsets would overflow a 64-bit sum, and the negation of kMin does not fit in 64 bits
    // at all, so subtracting it cannot be done by adding its opposite.
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const DateTime time = DateTime::Create(2026, 3, 7, 0, 0, 0, 0, DateTimeKind::Local);
    // Not every case is extreme: 3,000,000 days are about 8,200 years, which takes 2026 just past
    // year 9999.
    const DateTime highs[] = {time.AddTicks(kMax),
                              time.AddDays(1e300),
                              time.AddSeconds(kInfinity),
                              time.AddDays(3'000'000),
                              time + TimeSpan{kMax},
                              time - TimeSpan{kMin},
                              DateTime::MaxValue().AddMilliseconds(1)};
    const DateTime lows[] = {time.AddTicks(kMin),   time.AddHours(-1e300), time.AddMinutes(-kInfinity),
                             time - TimeSpan{kMax}, time + TimeSpan{kMin}, DateTime::MinValue().AddTicks(-1)};
    for (const DateTime& high : highs) EXPECT_EQ(high.Ticks(), DateTime::MaxValue().Ticks());
    for (const DateTime& low : lows) EXPECT_EQ(low.Ticks(), 0);
    EXPECT_EQ(highs[0].Kind(), DateTimeKind::Local);
    EXPECT_EQ(lows[0].Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromTicks(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromTicks(-1), DateTime::MinValue());
    // NaN points toward neither end, so there is nothing to clamp to and it throws, unlike
    // infinity.
    EXPECT_THROW(time.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
    const DateTime utc = DateTime::Create(2026, 3, 7, 14, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = DateTime::Create(2026, 3, 7, 14, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    // One tick is enough to order two values, whatever their kinds.
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(utc, DateTime());
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTimeTest, NowReadsTheEngineClock) {
    engine::HeadlessApp app;
    // The clock belongs to the app, so the app must exist before the time is set and while it is
    // read.
    app.GetClock().SetUtcNow(sys_days{2026y / March / 7} + 14h + 5min + 9s);
    app.GetClock().SetLocalOffset(2h);

    EXPECT_EQ(DateTime::UtcNow(), DateTime::Create(2026, 3, 7, 14, 5, 9));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // Local time is the UTC time plus the offset: 14:05:09 + 2 h = 16:05:09.
    EXPECT_EQ(DateTime::Now(), DateTime::Create(2026, 3, 7, 16, 5, 9));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

    // Running the app moves the same clock, so one simulated second shows up in UtcNow.
    app.RunFor(1.0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime::Create(2026, 3, 7, 14, 5, 10));
}

TEST(DateTimeTest, WallTimesConvertBothWays) {
    // One time after the epoch, one before it with a fraction, and the epoch itself, where the
    // count is zero.
    const engine::WallTime wallTimes[] = {
        sys_days{2026y / March / 7} + 14h + 5min + 9s + 123ms,
        sys_days{1969y / December / 31} + 23h + 59min + 59s + 500ms,
        engine::WallTime{},
    };
    for (const auto& wall : wallTimes) {
        const DateTime time = DateTime::FromWallTime(wall);
        EXPECT_EQ(time.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(time.ToWallTime(), wall);
    }
    // The half second counts forward from 23:59:59 even though the time before 1970 is a negative
    // offset.
    EXPECT_EQ(DateTime::FromWallTime(wallTimes[1]), DateTime::Create(1969, 12, 31, 23, 59, 59, 500));
    // Before 1970 a fraction of a tick still rounds toward the earlier tick.
    EXPECT_EQ(DateTime::FromWallTime(engine::WallTime{-1ns}).Ticks(),
              DateTime::Create(1970, 1, 1).Ticks() - 1);
    // The two end values map to WallTime's own ends instead of to a computed moment.
    EXPECT_EQ(DateTime::MinValue().ToWallTime(), engine::WallTime::min());
    EXPECT_EQ(DateTime::MaxValue().ToWallTime(), engine::WallTime::max());
}

}  // namespace
