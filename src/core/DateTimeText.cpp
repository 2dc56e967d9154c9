/*
 * Writes and reads date texts by handing each call to a DatePattern: the invariant form, the
 * current culture's form or a fixed long form.
 */
#include "core/DateTimeText.h"

#include "core/Culture.h"

namespace {

const DatePattern& BritishLongDate() {
    // Built once on first use, so the pattern is parsed a single time.
    static const DatePattern pattern("dd MMMM yyyy");
    return pattern;
}

}  // namespace

std::string DateTimeText::ToInvariantString(DateTime time) {
    return Culture::Invariant().General().Format(time);
}

std::string DateTimeText::ToCurrentCultureString(DateTime time) {
    return Culture::Current().General().Format(time);
}

bool DateTimeText::TryParseInvariant(std::string_view text, DateTime& result) {
    return Culture::Invariant().General().TryParse(text, result);
}

bool DateTimeText::TryParseCurrentCulture(std::string_view text, DateTime& result) {
    return Culture::Current().General().TryParse(text, result);
}

bool DateTimeText::TryParse(std::string_view text, DateTime& result) {
    // The order decides ambiguous texts: "03/07/2026 00:00:00" is 7 March under any culture, while
    // one starting "13/07" fails as month 13 and goes to the current culture.
    return TryParseInvariant(text, result) || TryParseCurrentCulture(text, result);
}

std::string DateTimeText::ToBritishLongDate(DateTime time) {
    return BritishLongDate().Format(time);
}

bool DateTimeText::TryParseBritishLongDate(std::string_view text, DateTime& result) {
    return BritishLongDate().TryParse(text, result);
}
