#pragma once

#include <cstdint>

#include "core/DateTime.h"

// Unix time stamps of the server as dates.
class DateTimeExtensions {
public:
    // 1970-01-01 00:00:00 UTC plus the milliseconds, in UTC; MinValue for 0 or less, MaxValue for a
    // value past the last date.
    static DateTime FromUnixTimestamp(std::int64_t milliseconds);
    // The same with seconds.
    static DateTime FromUnixTimestamp(int seconds);
};
