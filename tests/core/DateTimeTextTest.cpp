/*
 * Checks how DateTime values turn into text and back through DateTimeText in three forms: a fixed
 * month-first text, the current culture's text and a British long date. Most tests walk a table,
 * write or parse each entry and compare. Parse targets start from one sentinel value, so a failed
 * parse that touched its target is noticed. The current culture and the DeviceInfo locale are
 * shared settings, so tests that depend on them set them before parsing or writing.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/Culture.h"
#include "core/DatePattern.h"
#include "core/DateTimeText.h"
#include "platform/DeviceInfo.h"

namespace {

// No table expects this date, so finding it after a failed parse shows that the target was left
// alone.
const DateTime kUntouched = DateTime::Create(2000, 1, 1);

TEST(DateTimeTextTest, InvariantTextIsMonthDayYearAnd24HourTime) {
    struct Case {
        DateTime time;
        std::string_view text;
    };
    // The seconds are cut, not rounded: the first case ends in 09 despite its 999 fraction.
    // Rounding MaxValue up would run past year 9999.
    const Case cases[] = {
        {DateTime::Create(2026, 3, 7, 14, 5, 9, 999), "03/07/2026 14:05:09"},
        {DateTime::Create(2026, 12, 27, 0, 0, 0), "12/27/2026 00:00:00"},
        {DateTime::MinValue(), "01/01/0001 00:00:00"},
        {DateTime::MaxValue(), "12/31/9999 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeText::ToInvariantString(c.time), c.text);
        DateTime read = kUntouched;
        ASSERT_TRUE(DateTimeText::TryParse(c.text, read)) << c.text;
        // Fractions are not written, so the round trip lands on the whole second.
        EXPECT_EQ(read, DateTime::Create(c.time.Year(), c.time.Month(), c.time.Day(), c.time.Hour(),
                                         c.time.Minute(), c.time.Second()));
        // The text carries no zone mark, so the parsed value cannot know whether it was UTC or
        // local.
        EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
    }
}

TEST(DateTimeTextTest, CurrentCultureFollowsTheSystemLanguageUnlessSet) {
    // Day 27 cannot be a month, so swapping day and month would show in the text and break the
    // parse.
    const DateTime time = DateTime::Create(2026, 12, 27, 8, 30, 0);
    struct Case {
        std::string_view locale;
        std::string_view text;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", "27/12/2026 08:30:00"}, {"fr_FR.UTF-8", "27/12/2026 08:30:00"},
        {"de_DE.UTF-8", "27.12.2026 08:30:00"}, {"nl_NL.UTF-8", "27-12-2026 08:30:00"},
        {"sv_SE.UTF-8", "2026-12-27 08:30:00"}, {"ja_JP.UTF-8", "2026/12/27 08:30:00"},
    };
    for (const auto& c : cases) {
        platform::DeviceInfo::Overrides overrides;
        overrides.locale = std::string(c.locale);
        platform::DeviceInfo::SetOverrides(overrides);
        EXPECT_EQ(DateTimeText::ToCurrentCultureString(time), c.text) << c.locale;
        DateTime read = kUntouched;
        EXPECT_TRUE(DateTimeText::TryParseCurrentCulture(c.text, read));
        EXPECT_EQ(read, time) << c.locale;
    }

    // The ja_JP override from the last pass is still in place here, so this shows that a set
    // culture wins over the system language. The loop above has to run first for the same reason.
    Culture::SetCurrent(Culture("yyyy.MM.dd HH:mm:ss"));
    EXPECT_EQ(DateTimeText::ToCurrentCultureString(time), "2026.12.27 08:30:00");
}

TEST(DateTimeTextTest, ParseFallsBackToTheCurrentCulture) {
    // German text puts the day first and uses dots, so the separator tells which of the two
    // cultures read an entry.
    Culture::SetCurrent(Culture::ForLanguage("de"));
    struct Case {
        std::string_view text;
        DateTime expected;
    };
    // Reading is looser than writing: outer blanks and one-digit days, months and hours are
    // accepted, as in "  3/7/2026 4:05:09 ".
    const Case cases[] = {
        // Read by the invariant culture, even where the current one would read it otherwise.
        {"03/07/2026 14:05:09", DateTime::Create(2026, 3, 7, 14, 5, 9)},
        {"  3/7/2026 4:05:09 ", DateTime::Create(2026, 3, 7, 4, 5, 9)},
        // Only the current culture reads these.
        {"27.12.2026 08:30:00", DateTime::Create(2026, 12, 27, 8, 30)},
        {"7.3.2026 14:05:09", DateTime::Create(2026, 3, 7, 14, 5, 9)},
    };
    for (const auto& c : cases) {
        DateTime read = kUntouched;
        ASSERT_TRUE(DateTimeText::TryParse(c.text, read)) << c.text;
        EXPECT_EQ(read, c.expected) << c.text;
    }
    // TryParseInvariant has no fallback, so the German text that TryParse accepted above fails
    // here.
    DateTime read = kUntouched;
    EXPECT_FALSE(DateTimeText::TryParseInvariant("27.12.2026 08:30:00", read));
    EXPECT_EQ(read, kUntouched);
}

TEST(DateTimeTextTest, MalformedDatesFailAndLeaveTheResult) {
    Culture::SetCurrent(Culture::ForLanguage("en"));
    // TryParse also tries the current culture, so the impossible dates fail in either order:
    // 30/02/2026 has no month 30 read month first and no 30 February read day first. The last
    // entry gives its length of 20 because the embedded null would otherwise end the view after
    // ten characters.
    const std::string_view texts[] = {
        "",
        "   ",
        "garbage",
        "12/27/2026",
        "12/27/2026 14:05",
        "12/27/2026 14:05:09 extra",
        "12/27/26 14:05:09",
        "13/13/2026 14:05:09",
        "02/30/2026 00:00:00",
        "30/02/2026 00:00:00",
        "12/27/2026 24:00:00",
        "12/27/2026 14:60:00",
        "12/27/2026 14:05:60",
        "12/27/0000 00:00:00",
        "-1/27/2026 14:05:09",
        "123/27/2026 14:05:09",
        "12/27/2026T14:05:09",
        "12/27/2026 14:05:09.5",
        std::string_view("12/27/2026\0 14:05:09", 20),
    };
    for (const auto text : texts) {
        DateTime read = kUntouched;
        EXPECT_FALSE(DateTimeText::TryParse(text, read)) << text;
        EXPECT_EQ(read, kUntouched) << text;
    }
}

TEST(DateTimeTextTest, BritishLongDateRoundTrips) {
    struct Case {
        DateTime time;
        std::string_view text;
    };
    const Case cases[] = {
        {DateTime::Create(2026, 12, 27), "27 December 2026"},
        {DateTime::Create(2026, 3, 7), "07 March 2026"},
        {DateTime::Create(2024, 2, 29), "29 February 2024"},
    };
    for (const auto& c : cases) {
        // Adding 13.5 hours shows that the time of day is dropped: 27 December at 13:30 still
        // writes "27 December 2026", and parsing gives midnight again.
        EXPECT_EQ(DateTimeText::ToBritishLongDate(c.time.AddHours(13.5)), c.text);
        DateTime read = kUntouched;
        ASSERT_TRUE(DateTimeText::TryParseBritishLongDate(c.text, read)) << c.text;
        EXPECT_EQ(read, c.time);
    }
    DateTime read = kUntouched;
    // The parser takes a one-digit day and a lower-case month, although the writer gives "07 March
    // 2026".
    EXPECT_TRUE(DateTimeText::TryParseBritishLongDate("7 march 2026", read));
    EXPECT_EQ(read, DateTime::Create(2026, 3, 7));

    // 29 February fails here because 2026 is not a leap year; the table above reads the same day
    // in 2024. Month names must be full English ones, and a trailing time is refused.
    for (const std::string_view bad :
         {"", "27 Decembre 2026", "27 Dec 2026", "29 February 2026", "December 2026", "27 December",
          "27 December 2026 10:00:00", "32 January 2026"}) {
        read = kUntouched;
        EXPECT_FALSE(DateTimeText::TryParseBritishLongDate(bad, read)) << bad;
        EXPECT_EQ(read, kUntouched);
    }
}

TEST(DateTimeTextTest, PatternsNeedOneDayMonthAndYear) {
    // Each pattern breaks one rule: a date field is absent, as in "MM/yyyy", or a field occurs
    // twice. "dd MMMM MM yyyy" has the month as name and as number, and "HH:HH" shows that time
    // fields may not repeat either.
    for (const std::string_view pattern :
         {"", "HH:mm:ss", "MM/yyyy", "dd/MM/yyyy dd", "dd MMMM MM yyyy", "dd/MM/yyyy HH:HH"}) {
        EXPECT_THROW(DatePattern{pattern}, std::invalid_argument) << pattern;
    }
    // Neither separators nor time fields are required.
    EXPECT_NO_THROW(DatePattern{"yyyyMMdd"});
}

}  // namespace
