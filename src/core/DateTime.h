#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <ratio>

#include "engine/Clock.h"

enum class DateTimeKind { Unspecified, Utc, Local };

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 plus a kind. Every result
// stays inside [MinValue, MaxValue]; arithmetic that would leave it is clamped.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = TicksPerSecond / 1000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    constexpr DateTime() = default;  // MinValue, Unspecified

    // Clamped to [MinValue, MaxValue].
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue();  // 0001-01-01 00:00:00
    static DateTime MaxValue();  // 9999-12-31 23:59:59.9999999
    // Throws std::out_of_range when a field is outside its calendar range.
    static DateTime Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UtcNow();  // engine::Time::UtcNow()
    static DateTime Now();     // engine::Time::LocalNow(), kind Local
    static DateTime FromWallTime(engine::WallTime time, DateTimeKind kind = DateTimeKind::Utc);
    engine::WallTime ToWallTime() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday

    // Clamped, never undefined.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    friend TimeSpan operator-(DateTime a, DateTime b);
    friend DateTime operator+(DateTime time, TimeSpan span);
    friend DateTime operator-(DateTime time, TimeSpan span);
    // The kind is ignored, as in comparisons of the platform's dates.
    friend auto operator<=>(DateTime a, DateTime b) { return a.Ticks() <=> b.Ticks(); }
    friend bool operator==(DateTime a, DateTime b);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}

    DateTime AddScaled(double amount, std::int64_t ticksPerUnit) const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
