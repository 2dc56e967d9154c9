/*
 * Walks the text once and produces one styled character for each decoded character or entity.
 * Parse offers every bracketed piece to the parser, which keeps a stack of open tags, each with
 * the complete style in force inside it. The top of that stack styles the next character, so
 * closing a tag restores the earlier style without undoing anything. A piece the parser refuses
 * changes nothing and is read as plain text from its opening bracket on.
 */
#include "engine/text/RichTextParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

// Decodes one UTF-8 sequence at i and moves past it; malformed bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // invalid lead.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // Also catches a sequence cut off by the end of the text. Moving on by one byte guarantees
    // that the caller's loop ends.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits: for the bytes C3 A9 it is 0x1F, leaving 3, and the loop
    // then makes (3 << 6) | 0x29, which is E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Only the lead byte is skipped, so a valid character right after a broken sequence is
        // still decoded.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += length;
    return code;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Alpha stays 1 unless eight digits supply it.
    std::array<float, 4> channels{1, 1, 1, 1};
    const bool shortForm = digits.size() == 3;
    const size_t count = shortForm ? 3 : digits.size() / 2;
    for (size_t c = 0; c < count; ++c) {
        // The short form uses each digit twice: f80 reads as ff, 88, 00, so its green is 136 /
        // 255.
        const auto high = HexDigit(digits[shortForm ? c : c * 2]);
        const auto low = HexDigit(digits[shortForm ? c : c * 2 + 1]);
        if (!high || !low) return std::nullopt;
        channels[c] = (*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    struct Named {
        std::string_view name;
        std::string_view hex;
    };
    static constexpr Named kNames[] = {{"aqua", "00ffff"},      {"black", "000000"}, {"blue", "0000ff"},
                                       {"brown", "a52a2a"},     {"cyan", "00ffff"},  {"darkblue", "0000a0"},
                                       {"fuchsia", "ff00ff"},   {"green", "008000"}, {"grey", "808080"},
                                       {"lightblue", "add8e6"}, {"lime", "00ff00"},  {"magenta", "ff00ff"},
                                       {"maroon", "800000"},    {"olive", "808000"}, {"orange", "ffa500"},
                                       {"purple", "800080"},    {"red", "ff0000"},   {"silver", "c0c0c0"},
                                       {"teal", "008080"},      {"white", "ffffff"}, {"yellow", "ffff00"}};
    const std::string lower = Lower(value);
    for (const Named& named : kNames)
        if (named.name == lower) return ParseHex(named.hex);
    return std::nullopt;
}

std::optional<float> ParseNumber(std::string_view value) {
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so "12px" and an empty value are refused, as are negative
    // ones.
    if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
    return number;
}

std::string_view Unquote(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Holds the tag state for one Parse call. Link ids go into the caller's result, since characters
// refer to them by index.
class Parser {
public:
    Parser(const Color& color, bool bold) : _base{0, 0, color, bold} {}

    // Applies the tag between the brackets; false when it is no tag of ours.
    bool Apply(std::string_view body, RichText& result) {
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const size_t equals = body.find('=');
        const std::string name = Lower(body.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1);
        // A closing tag takes no value; with an equals sign it remains text.
        if (closing) return equals == std::string_view::npos && Close(name);
        // Starting from a copy of the current style lets nested tags add up: i inside b gives bold
        // italic.
        StyledCharacter style = Top();
        if (name == "b" && value.empty()) {
            style.bold = true;
        } else if (name == "i" && value.empty()) {
            style.italic = true;
        } else if (name == "u" && value.empty()) {
            style.underline = true;
        } else if (name == "color") {
            const auto color = ParseColor(value);
            if (!color) return false;
            style.color = *color;
        } else if (name == "size" || name == "mspace") {
            const auto number = ParseNumber(value);
            if (!number) return false;
            (name == "size" ? style.size : style.monospace) = *number;
        } else if (name == "link" && equals != std::string_view::npos) {
            // Taken before the id is appended, so it is the new entry's index. Two links with the
            // same id still get separate indices.
            style.linkIndex = static_cast<int>(result.linkIds.size());
            result.linkIds.emplace_back(Unquote(value));
        } else {
            return false;
        }
        // Reached only after the value was accepted, so a refused tag leaves the stack as it was.
        _open.push_back({name, style});
        return true;
    }

    const StyledCharacter& Top() const { return _open.empty() ? _base : _open.back().style; }

private:
    struct Open {
        std::string name;
        StyledCharacter style;
    };

    // Closes the innermost open tag of that name and the ones opened inside it.
    bool Close(const std::string& name) {
        static constexpr std::string_view kKnown[] = {"b", "i", "u", "color", "size", "mspace", "link"};
        // A known name returns true even when no such tag is open, so a surplus closing tag
        // disappears from the output; an unknown one stays as text.
        if (std::find(std::begin(kKnown), std::end(kKnown), name) == std::end(kKnown)) return false;
        for (size_t i = _open.size(); i-- > 0;)
            if (_open[i].name == name) {
                // With b opened and then i inside it, closing b cuts the stack to 0 and ends the
                // italics too.
                _open.resize(i);
                break;
            }
        return true;
    }

    // Its character and source index are placeholders, overwritten by Parse for each character.
    StyledCharacter _base;
    std::vector<Open> _open;
};

}  // namespace

RichText RichTextParser::Parse(std::string_view text, const Color& color, bool bold, bool tags) {
    RichText result;
    Parser parser(color, bold);
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        if (tags && text[i] == '<') {
            // In "1 < 2 <b>x" the first bracket pairs with the end of the b tag. That body is
            // refused, only the first bracket becomes text, and scanning goes on from the next
            // byte, so the real tag is still found.
            const size_t end = text.find('>', i + 1);
            if (end != std::string_view::npos && parser.Apply(text.substr(i + 1, end - i - 1), result)) {
                i = end + 1;
                continue;
            }
        }
        char32_t character;
        // The index moves past the whole entity, so the bracket it yields is not taken for the
        // start of a tag.
        if (tags && text.substr(i).starts_with("&lt;")) {
            character = '<';
            i += 4;
        } else if (tags && text.substr(i).starts_with("&amp;")) {
            character = '&';
            i += 5;
        } else {
            character = DecodeUtf8(text, i);
        }
        StyledCharacter styled = parser.Top();
        styled.character = character;
        // Points at the first byte of the character or entity; bytes of applied tags have no
        // entry.
        styled.sourceIndex = static_cast<int>(start);
        result.characters.push_back(styled);
    }
    return result;
}

std::string RichTextParser::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Going byte by byte is fine for UTF-8, because all bytes of multi-byte characters are 0x80 or
    // above. A closing bracket needs no escape, as it means nothing without an opening one.
    for (char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace engine
