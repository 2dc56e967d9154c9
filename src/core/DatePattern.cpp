/*
 * Compiles a date layout into a list of tokens once, then walks that same list both to write and
 * to read dates. The constructor splits the pattern into fields and literal characters and rejects
 * one that could not name a full date. Format appends one piece per token. TryParse consumes the
 * text from the front, token by token, and leaves the calendar check to DateTime::Create.
 */
#include "core/DatePattern.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The lambda takes unsigned char because std::tolower is undefined for negative char values. The
// lengths must match too, so callers cut the text to size first.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // Blank or empty text has no first character to keep; without this exit substr would throw on
    // npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Reads minDigits to maxDigits decimal digits from the front of text.
bool ReadNumber(std::string_view& text, size_t minDigits, size_t maxDigits, int& value) {
    size_t count = 0;
    value = 0;
    // The digit limit, at most 4 in this code, also keeps value far from overflowing. Digits
    // beyond it stay in text for the next token.
    while (count < maxDigits && count < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[count]))) {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    // On failure text is left as it was, but value may already hold the digits read.
    if (count < minDigits) return false;
    text.remove_prefix(count);
    return true;
}

bool ReadMonthName(std::string_view& text, int& month) {
    for (size_t i = 0; i < kMonthNames.size(); ++i) {
        const auto name = kMonthNames[i];
        // No full month name is the beginning of another, so the first hit is the right one
        // whatever the order of the table. The size test comes first so that a short remainder
        // cannot match.
        if (text.size() >= name.size() && EqualsIgnoringCase(text.substr(0, name.size()), name)) {
            month = static_cast<int>(i) + 1;
            text.remove_prefix(name.size());
            return true;
        }
    }
    return false;
}

}  // namespace

DatePattern::DatePattern(std::string_view pattern) : _text(pattern) {
    // Longest first, so that MMMM is not read as two MM.
    constexpr std::pair<std::string_view, Field> kFields[] = {
        {"MMMM", Field::MonthName}, {"yyyy", Field::Year}, {"dd", Field::Day},    {"MM", Field::Month},
        {"HH", Field::Hour},        {"mm", Field::Minute}, {"ss", Field::Second},
    };
    while (!pattern.empty()) {
        // The table is searched in order at the front of what remains. "dd MMMM yyyy" becomes five
        // tokens: Day, a space, MonthName, a space, Year.
        const auto match =
            std::ranges::find_if(kFields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (match == std::end(kFields)) {
            _tokens.push_back({Field::Literal, pattern.front()});
            pattern.remove_prefix(1);
        } else {
            _tokens.push_back({match->second, '\0'});
            pattern.remove_prefix(match->first.size());
        }
    }
    // Counts the tokens whose field is one of those given, so MM and MMMM can be counted together
    // as the one month.
    const auto count = [&](auto... fields) {
        return std::ranges::count_if(_tokens, [&](const Token& t) { return ((t.field == fields) || ...); });
    };
    // TryParse relies on this rule: with day, month and year each present once, no date part stays
    // at its initial 0 or is overwritten by a second reading.
    if (count(Field::Day) != 1 || count(Field::Month, Field::MonthName) != 1 || count(Field::Year) != 1 ||
        count(Field::Hour) > 1 || count(Field::Minute) > 1 || count(Field::Second) > 1) {
        throw std::invalid_argument(fmt::format("Date pattern \"{}\" needs one day, month and year", _text));
    }
}

std::string DatePattern::Format(DateTime time) const {
    std::string text;
    for (const Token& token : _tokens) {
        switch (token.field) {
            case Field::Literal:
                text += token.literal;
                break;
            case Field::Day:
                text += fmt::format("{:02}", time.Day());
                break;
            case Field::Month:
                text += fmt::format("{:02}", time.Month());
                break;
            case Field::MonthName:
                // Month() is 1 to 12, while the table starts at 0.
                text += kMonthNames[time.Month() - 1];
                break;
            case Field::Year:
                text += fmt::format("{:04}", time.Year());
                break;
            case Field::Hour:
                text += fmt::format("{:02}", time.Hour());
                break;
            case Field::Minute:
                text += fmt::format("{:02}", time.Minute());
                break;
            case Field::Second:
                text += fmt::format("{:02}", time.Second());
                break;
        }
    }
    return text;
}

bool DatePattern::TryParse(std::string_view text, DateTime& result) const {
    text = Trimmed(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    for (const Token& token : _tokens) {
        bool read = false;
        switch (token.field) {
            case Field::Literal:
                read = !text.empty() && text.front() == token.literal;
                if (read) text.remove_prefix(1);
                break;
            case Field::Day:
                // One digit is enough when reading, although Format writes two, so "7/3/2026" fits
                // "dd/MM/yyyy".
                read = ReadNumber(text, 1, 2, day);
                break;
            case Field::Month:
                read = ReadNumber(text, 1, 2, month);
                break;
            case Field::MonthName:
                read = ReadMonthName(text, month);
                break;
            case Field::Year:
                // Exactly four digits are needed, so "26" fails instead of being read as the year
                // 26.
                read = ReadNumber(text, 4, 4, year);
                break;
            case Field::Hour:
                read = ReadNumber(text, 1, 2, hour);
                break;
            case Field::Minute:
                read = ReadNumber(text, 1, 2, minute);
                break;
            case Field::Second:
                read = ReadNumber(text, 1, 2, second);
                break;
        }
        if (!read) return false;
    }
    // Leftover text means the pattern covered only the beginning, as with "27/12/2026 10:00" read
    // by "dd/MM/yyyy".
    if (!text.empty()) return false;
    try {
        // Digits that fit the layout can still name no real date, such as 31 February. Create
        // throws before the assignment, which keeps result untouched.
        result = DateTime::Create(year, month, day, hour, minute, second);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}
