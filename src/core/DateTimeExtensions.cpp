#include "core/DateTimeExtensions.h"

namespace {

DateTime FromUnixTime(std::int64_t count, std::int64_t ticksPerUnit) {
    if (count <= 0) return DateTime::MinValue();
    const DateTime epoch = DateTime::Create(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    // Checked before multiplying, so a huge stamp gives the last date instead of overflowing.
    if (count > (DateTime::MaxTicks - epoch.Ticks()) / ticksPerUnit)
        return DateTime::FromTicks(DateTime::MaxTicks, DateTimeKind::Utc);
    return epoch.AddTicks(count * ticksPerUnit);
}

}  // namespace

DateTime DateTimeExtensions::FromUnixTimestamp(std::int64_t milliseconds) {
    return FromUnixTime(milliseconds, DateTime::TicksPerMillisecond);
}

DateTime DateTimeExtensions::FromUnixTimestamp(int seconds) {
    return FromUnixTime(seconds, DateTime::TicksPerSecond);
}
