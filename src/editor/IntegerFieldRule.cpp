/*
 * Reads a non-negative 32-bit number out of typed text, in three steps: blank check, letter check,
 * then digits. Letters are looked for by code point, as a letter outside ASCII spans several
 * bytes. The field and the number are written only once the whole text has passed.
 */
#include "editor/IntegerFieldRule.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <locale.h>
#include <wctype.h>

#include "engine/ui/InputField.h"

namespace {

// The code points of UTF-8 text; a broken sequence reads as one code point of its first byte.
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : lead >> 5 == 0x6  ? 2
                           : lead >> 4 == 0xE  ? 3
                           : lead >> 3 == 0x1E ? 4
                                               : 1;
        // The mask keeps the payload bits of the lead byte: for length 2 it is 0x7F >> 2 = 0x1F,
        // so 0xC3 0xA9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        int read = 1;
        for (; read < length && i + read < text.size(); ++read) {
            const auto next = static_cast<unsigned char>(text[i + read]);
            if ((next & 0xC0) != 0x80) break;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(read == length ? point : lead);
        i += read;
    }
    return points;
}

// The C library's Unicode tables, which know the letters of every script.
locale_t UnicodeLocale() {
    // Created once and kept for the life of the program. If it cannot be created it is null, and
    // IsLetter then knows ASCII letters only.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsLetter(char32_t point) {
    if (point < 0x80) return std::isalpha(static_cast<int>(point)) != 0;
    const locale_t locale = UnicodeLocale();
    return locale && iswalpha_l(static_cast<wint_t>(point), locale) != 0;
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

bool IntegerFieldRule::Apply(engine::ui::InputField* field, const std::string& text, std::int32_t& number) {
    // The field is left blank here rather than filled with a 0.
    if (IsBlank(text)) {
        number = 0;
        return true;
    }
    const std::u32string points = CodePoints(text);
    if (std::any_of(points.begin(), points.end(), IsLetter)) return false;
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // The check after each digit stops the 64-bit value long before it could overflow: 2147483647
    // passes, 2147483648 is refused.
    std::int64_t value = 0;
    for (char digit : digits) {
        value = value * 10 + (digit - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return false;
    }
    if (field) field->SetTextWithoutNotify(digits);
    number = static_cast<std::int32_t>(value);
    return true;
}
