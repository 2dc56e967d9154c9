/*
 * Keeps a date-time as its tick count, so NumericStat can bound and store it as an integer. The
 * kind is not kept: Read returns Unspecified.
 */
#include "core/DateStat.h"

DateStat::DateStat() : DateStat(DateTime::MinValue().Ticks()) {}

DateStat::DateStat(std::int64_t current)
    : NumericStat(DateTime::MinValue().Ticks(), DateTime::MaxValue().Ticks(), current) {}

std::any DateStat::Read() {
    return DateTime::FromTicks(Current);
}

bool DateStat::Write(const std::any& value) {
    ValidateType(value.type());
    return Store(std::any_cast<const DateTime&>(value).Ticks());
}
