#pragma once

#include <string>
#include <string_view>

#include "core/DateTime.h"

// The date texts the game stores: the player's dates in the invariant general form (read back with
// the current culture as a fallback) and the game-manager client's British long dates.
class DateTimeText {
public:
    // "03/07/2026 14:05:09": month, day, year, 24-hour time; no fraction, no zone.
    static std::string ToInvariantString(DateTime time);
    // The current culture's general form.
    static std::string ToCurrentCultureString(DateTime time);
    static bool TryParseInvariant(std::string_view text, DateTime& result);
    static bool TryParseCurrentCulture(std::string_view text, DateTime& result);
    // The invariant culture first, then the current culture. False, result untouched, when neither reads it.
    static bool TryParse(std::string_view text, DateTime& result);

    // "27 December 2026".
    static std::string ToBritishLongDate(DateTime time);
    static bool TryParseBritishLongDate(std::string_view text, DateTime& result);
};
