#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"

// Colours to and from hexadecimal text.
class ColorExtensions {
public:
    // "#RRGGBB", upper case; each channel clamped to [0, 1] and truncated to a byte.
    static std::string ToRGBHex(const engine::Color& color);
    // "#RRGGBBAA".
    static std::string ToRGBAHex(const engine::Color& color);
    // Every "0x" and "#" is removed, then the first three digit pairs are red, green and blue; a fourth pair
    // is alpha only when exactly eight digits remain (alpha is 1 otherwise). Throws std::out_of_range for
    // fewer than six digits and std::invalid_argument for a pair that is not hexadecimal.
    static engine::Color HexToColor(std::string_view hex);
};
