/*
 * Pins what ParseInt32 accepts: decimal digits with at most one sign and blanks around them. One
 * past 2147483647, a lone sign or an inner blank gives an empty optional.
 */
#include <gtest/gtest.h>

#include "core/IntegerText.h"

TEST(IntegerText, ReadsBlanksAndASignButNothingElse) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"42", 42},         {" \t42\n", 42}, {"+7", 7},   {"-7", -7}, {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},        {"  ", {}},  {"+", {}},  {"4 2", {}},
        {"42x", {}},        {"++1", {}},     {"1.5", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << '"' << c.text << '"';
}
