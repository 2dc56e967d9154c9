/*
 * Wraps text in rich-text tags, with all public methods building their result through Tagged. The
 * colour overload that takes text first checks it as hexadecimal digits, then as a known name, and
 * adds a tag only when one of them matches.
 */
#include "core/RichTextExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/ColorExtensions.h"

namespace {

// Sorted, for the halving search.
constexpr std::array<std::string_view, 21> kColorNames = {
    "aqua",   "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
    "green",  "grey",   "lightblue", "lime",   "magenta", "maroon",   "olive",
    "orange", "purple", "red",       "silver", "teal",    "white",    "yellow",
};

// An opening tag with its value inserted before the closing bracket, the text, the closing tag.
std::string Tagged(std::string_view text, std::string_view emptyTag, std::string_view value,
                   std::string_view closingTag) {
    // Drops the last character of emptyTag, which must be the closing bracket: "<size=>" with the
    // value "12" becomes "<size=12>". An empty value just rebuilds the tag, as for "<b>".
    std::string result(emptyTag.substr(0, emptyTag.size() - 1));
    result += value;
    result += '>';
    result += text;
    result += closingTag;
    return result;
}

bool IsHexColor(std::string_view text) {
    // Removes one "#" at most, so "#FFF" passes with three digits left while "##FFF" fails with
    // four characters.
    if (text.starts_with('#')) text.remove_prefix(1);
    return (text.size() == 6 || text.size() == 3) &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool IsColorName(std::string_view text) {
    // The table is in lower case, so a lowered copy is searched; the caller's text stays as it
    // was.
    std::string key(text);
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::binary_search(kColorNames, std::string_view(key));
}

}  // namespace

std::string RichTextExtensions::MakeBold(std::string_view text) {
    return Tagged(text, "<b>", "", "</b>");
}

std::string RichTextExtensions::MakeItalic(std::string_view text) {
    return Tagged(text, "<i>", "", "</i>");
}

std::string RichTextExtensions::Size(std::string_view text, int size) {
    return Tagged(text, "<size=>", std::to_string(size), "</size>");
}

std::string RichTextExtensions::Color(std::string_view text, std::string_view colorText) {
    if (IsHexColor(colorText)) {
        const std::string hex =
            colorText.starts_with('#') ? std::string(colorText) : "#" + std::string(colorText);
        // The tag always carries the "#", so "FF0000" and "#FF0000" give the same result.
        return Tagged(text, "<color=>", hex, "</color>");
    }
    if (IsColorName(colorText)) return Tagged(text, "<color=>", colorText, "</color>");
    return std::string(text);
}

std::string RichTextExtensions::Color(std::string_view text, const engine::Color& color) {
    return Tagged(text, "<color=>", ColorExtensions::ToRGBHex(color), "</color>");
}
