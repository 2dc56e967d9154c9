/*
 * Checks the conversion between colors and hex text in both directions, including clamping,
 * prefixes and the two kinds of rejection. The last test joins the directions and expects the
 * bytes to survive.
 */
#include <limits>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "core/ColorExtensions.h"

namespace {

TEST(ColorExtensionsTest, ChannelsAreClampedTruncatedUpperCaseBytes) {
    struct Case {
        engine::Color color;
        std::string_view rgb;
        std::string_view rgba;
    };
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, 0.1 gives 25.5
    // and so 19, 0.999 gives FE. NaN becomes 00.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, "#FF7F00", "#FF7F00FF"},
        {{0.0f, 0.0f, 0.0f, 0.0f}, "#000000", "#00000000"},
        {{2.0f, -1.0f, 0.1f, 0.5f}, "#FF0019", "#FF00197F"},
        {{std::numeric_limits<float>::quiet_NaN(), 0.999f, 0.004f, 1.0f}, "#00FE01", "#00FE01FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorExtensions::ToRGBHex(c.color), c.rgb);
        EXPECT_EQ(ColorExtensions::ToRGBAHex(c.color), c.rgba);
    }
}

TEST(ColorExtensionsTest, HexToColorReadsThreeOrFourPairs) {
    struct Case {
        std::string_view hex;
        engine::Color color;
    };
    const Case cases[] = {
        {"0x00FF0080", {0.0f, 1.0f, 0.0f, 128 / 255.0f}},
        {"#00FF00", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"ff8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}},
        // Alpha only with exactly eight digits; a seventh or ninth digit is ignored.
        {"00FF008", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"00FF0080F", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"#0x#102030", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f}},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorExtensions::HexToColor(c.hex), c.color) << c.hex;
}

TEST(ColorExtensionsTest, HexToColorRejectsShortOrNonHexText) {
    // Length is judged after the prefixes are gone: "##ff00" leaves four digits, too few for three
    // pairs.
    for (const std::string_view hex : {"", "#", "0x", "#F00", "0xFFFFF", "##ff00"}) {
        EXPECT_THROW(ColorExtensions::HexToColor(hex), std::out_of_range) << hex;
    }
    // These are long enough but hold a character that is no hex digit; signs and spaces count as
    // such even where a number parser might accept them.
    for (const std::string_view hex : {"gg0000", "00 000", "+10000", "0000-1"}) {
        EXPECT_THROW(ColorExtensions::HexToColor(hex), std::invalid_argument) << hex;
    }
}

TEST(ColorExtensionsTest, HexRoundTripKeepsBytes) {
    for (const std::string_view hex : {"#12AB3C", "#000000", "#FFFFFF", "#7F7F7F"}) {
        EXPECT_EQ(ColorExtensions::ToRGBHex(ColorExtensions::HexToColor(hex)), hex);
    }
}

}  // namespace
