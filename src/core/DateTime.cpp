/*
 * Implements calendar dates on one integer, the ticks since 0001-01-01. Factories and arithmetic
 * keep that integer within 0 and MaxTicks, and the field getters depend on it, since they use
 * plain division and remainder. Dates go through the chrono calendar, which counts days from 1970,
 * so an epoch offset is added or taken away at each crossing. Conversions to and from the engine's
 * wall clock use the same offset.
 */
#include "core/DateTime.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Time.h"

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * DateTime::TicksPerDay;

// Used where a tick count comes from outside; Create needs no clamp because its fields are already
// checked.
std::int64_t Clamped(std::int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

year_month_day CivilDate(std::int64_t ticks) {
    // Division drops the time of day. It rounds down because ticks are never negative, so dates
    // before 1970 come out right as well.
    return year_month_day{sys_days{days{ticks / DateTime::TicksPerDay - kDaysBeforeUnixEpoch}}};
}

void RequireInRange(const char* field, int value, int low, int high) {
    if (value < low || value > high) {
        throw std::out_of_range(fmt::format("DateTime {} {} is outside {}..{}", field, value, low, high));
    }
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(Clamped(ticks), kind);
}

DateTime DateTime::MinValue() {
    return DateTime();
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks, DateTimeKind::Unspecified);
}

DateTime DateTime::Create(int year, int month, int day, int hour, int minute, int second, int millisecond,
                          DateTimeKind kind) {
    RequireInRange("year", year, 1, 9999);
    RequireInRange("month", month, 1, 12);
    const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The day's limit depends on month and year, so the calendar decides: 29 February passes for
    // 2024 and fails for 2023.
    if (!date.ok())
        throw std::out_of_range(fmt::format("DateTime day {} is not in {}-{:02}", day, year, month));
    RequireInRange("hour", hour, 0, 23);
    RequireInRange("minute", minute, 0, 59);
    RequireInRange("second", second, 0, 59);
    RequireInRange("millisecond", millisecond, 0, 999);
    // For 1970-01-01 the chrono count is 0, which gives day number 719162; for 0001-01-01 it is
    // -719162, which gives 0.
    const std::int64_t dayNumber = sys_days{date}.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return DateTime(dayNumber * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                        second * TicksPerSecond + millisecond * TicksPerMillisecond,
                    kind);
}

DateTime DateTime::UtcNow() {
    return FromWallTime(engine::Time::UtcNow(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return FromWallTime(engine::Time::LocalNow(), DateTimeKind::Local);
}

DateTime DateTime::FromWallTime(engine::WallTime time, DateTimeKind kind) {
    // The wall clock's whole range fits in ticks, so only the calendar's ends need clamping.
    return FromTicks(floor<TimeSpan>(time.time_since_epoch()).count() + kUnixEpochTicks, kind);
}

engine::WallTime DateTime::ToWallTime() const {
    using WallDuration = engine::WallTime::duration;
    const TimeSpan sinceEpoch{_ticks - kUnixEpochTicks};
    // The calendar reaches farther than the wall clock: clamp to the wall clock's ends.
    if (sinceEpoch >= duration_cast<TimeSpan>(WallDuration::max())) return engine::WallTime::max();
    // Both limits are compared in ticks, before the conversion below. Converting first could
    // overflow if the wall clock counts finer units.
    if (sinceEpoch <= duration_cast<TimeSpan>(WallDuration::min())) return engine::WallTime::min();
    return engine::WallTime{duration_cast<WallDuration>(sinceEpoch)};
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day()));
}

int DateTime::Hour() const {
    // The remainder strips whole days and the division then counts whole hours: 14:05:09 is 50709
    // seconds into its day, which gives 14. The smaller fields follow the same scheme one unit
    // down.
    return static_cast<int>(_ticks % TicksPerDay / TicksPerHour);
}

int DateTime::Minute() const {
    return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute);
}

int DateTime::Second() const {
    return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond);
}

int DateTime::Millisecond() const {
    return static_cast<int>(_ticks % TicksPerSecond / TicksPerMillisecond);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The room left is compared instead of the sum, because _ticks + ticks could overflow. Both
    // differences are within range since _ticks lies in 0 to MaxTicks.
    if (ticks > MaxTicks - _ticks) return DateTime(MaxTicks, _kind);
    if (ticks < -_ticks) return DateTime(0, _kind);
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddScaled(double amount, std::int64_t ticksPerUnit) const {
    if (std::isnan(amount)) throw std::invalid_argument("DateTime cannot add NaN");
    // Whole units stay exact; the fraction is rounded to the nearest tick.
    const double whole = std::trunc(amount);
    // This bound keeps the product below within MaxTicks and the cast to an integer defined.
    // Infinities also end here, clamped to the matching end.
    if (std::abs(whole) > static_cast<double>(MaxTicks / ticksPerUnit)) {
        return DateTime(whole > 0 ? MaxTicks : 0, _kind);
    }
    // For 1.5 seconds, whole is 1 and the fraction becomes 5,000,000 ticks. A negative amount has
    // a negative fraction, so both parts move the same way.
    const auto fraction = std::llround((amount - whole) * static_cast<double>(ticksPerUnit));
    return AddTicks(static_cast<std::int64_t>(whole) * ticksPerUnit).AddTicks(fraction);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddScaled(seconds, TicksPerSecond);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddScaled(milliseconds, TicksPerMillisecond);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return AddScaled(minutes, TicksPerMinute);
}

DateTime DateTime::AddHours(double hours) const {
    return AddScaled(hours, TicksPerHour);
}

DateTime DateTime::AddDays(double days) const {
    return AddScaled(days, TicksPerDay);
}

TimeSpan operator-(DateTime a, DateTime b) {
    // Cannot overflow, as both tick counts lie between 0 and MaxTicks. The result is negative when
    // a is earlier.
    return TimeSpan{a.Ticks() - b.Ticks()};
}

DateTime operator+(DateTime time, TimeSpan span) {
    return time.AddTicks(span.count());
}

DateTime operator-(DateTime time, TimeSpan span) {
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow. The
    // largest value stands in: it exceeds MaxTicks, so the sum is clamped to the last date either
    // way.
    if (span.count() == std::numeric_limits<std::int64_t>::min()) {
        return time.AddTicks(std::numeric_limits<std::int64_t>::max());
    }
    return time.AddTicks(-span.count());
}

bool operator==(DateTime a, DateTime b) {
    // A hand-written <=> does not supply ==, so equality is defined separately and likewise
    // compares ticks alone.
    return a.Ticks() == b.Ticks();
}
