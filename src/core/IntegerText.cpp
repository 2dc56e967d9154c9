/*
 * Turns text into a 32-bit integer by narrowing a view past blanks and a plus sign, then requiring
 * that the parser consume all the rest.
 */
#include "core/IntegerText.h"

#include <cctype>
#include <charconv>

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus sign but rejects a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
