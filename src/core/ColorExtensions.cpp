/*
 * Converts colours between float channels and two-digit hexadecimal bytes. Parsing strips the
 * prefixes first, then checks the length, then reads the pairs by index.
 */
#include "core/ColorExtensions.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace {

std::uint8_t ToByte(float channel) {
    // NaN reads as 0 too.
    const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
    // Truncates instead of rounding: 0.5 becomes 127.5, then 127, written as 7F.
    return static_cast<std::uint8_t>(clamped * 255.0f);
}

std::string WithoutAll(std::string text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

float ReadChannel(std::string_view digits, size_t pair) {
    const std::string_view text = digits.substr(pair * 2, 2);
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The end check rejects a half-read pair: "1G" parses as 1 but stops at the G.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal byte", text));
    }
    return value / 255.0f;
}

}  // namespace

std::string ColorExtensions::ToRGBHex(const engine::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ColorExtensions::ToRGBAHex(const engine::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                       ToByte(color.a));
}

engine::Color ColorExtensions::HexToColor(std::string_view hex) {
    const std::string digits = WithoutAll(WithoutAll(std::string(hex), "0x"), "#");
    if (digits.size() < 6) {
        throw std::out_of_range(fmt::format("Colour text \"{}\" has fewer than six hexadecimal digits", hex));
    }
    // The length check above keeps the first three pairs inside the text. "#FF8000" gives 1, about
    // 0.502 and 0 with alpha 1; with seven digits the last one is ignored.
    return engine::Color{ReadChannel(digits, 0), ReadChannel(digits, 1), ReadChannel(digits, 2),
                         digits.size() == 8 ? ReadChannel(digits, 3) : 1.0f};
}
