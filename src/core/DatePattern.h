#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

// A date text layout such as "dd/MM/yyyy HH:mm:ss", written and read back. Fields: dd, MM, MMMM
// (English month name), yyyy, HH, mm, ss; every other character stands for itself. The day, month
// and year must each appear once, the time fields at most once (missing ones read as 0).
class DatePattern {
public:
    // Throws std::invalid_argument when the pattern breaks the rule above.
    explicit DatePattern(std::string_view pattern);

    const std::string& Text() const { return _text; }
    // Fractions of a second and the kind are not written.
    std::string Format(DateTime time) const;
    // The whole text (blanks around it aside) must fit the pattern and name a real date; the result is
    // Unspecified. False, result untouched, otherwise.
    bool TryParse(std::string_view text, DateTime& result) const;

private:
    enum class Field { Literal, Day, Month, MonthName, Year, Hour, Minute, Second };
    struct Token {
        Field field;
        char literal;
    };

    std::string _text;
    std::vector<Token> _tokens;
};
