#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

using engine::Color;
using engine::Image;

TEST(Image, ChannelsRoundHalfUpAndClamp) {
    // Every stored value, its rounding edges, and the values just beside them.
    for (int value = 0; value <= 255; ++value) {
        for (float channel : {value / 255.0f, (value - 0.5f) / 255.0f, (value + 0.5f) / 255.0f}) {
            for (float near : {std::nextafter(channel, 0.0f), channel, std::nextafter(channel, 1.0f)}) {
                const long expected = std::lround(std::clamp(near, 0.0f, 1.0f) * 255.0f);
                ASSERT_EQ(Image::ToByte(near), expected) << near;
            }
        }
    }
    const struct {
        float channel;
        int byte;
    } outside[] = {{-1.0f, 0},
                   {2.0f, 255},
                   {std::numeric_limits<float>::infinity(), 255},
                   {-std::numeric_limits<float>::infinity(), 0},
                   {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : outside) EXPECT_EQ(Image::ToByte(c.channel), c.byte) << c.channel;
}

TEST(Image, IsFilledWithItsColour) {
    const Image clear(3, 2);
    for (std::uint8_t byte : clear.Bytes()) EXPECT_EQ(byte, 0);

    const Image filled(3, 2, Color{1.0f, 0.5f, 0.0f, 0.25f});
    ASSERT_EQ(filled.Bytes().size(), 3u * 2u * 4u);
    for (size_t at = 0; at < filled.Bytes().size(); at += 4) {
        EXPECT_EQ(filled.Bytes()[at], 255);
        EXPECT_EQ(filled.Bytes()[at + 1], 128);
        EXPECT_EQ(filled.Bytes()[at + 2], 0);
        EXPECT_EQ(filled.Bytes()[at + 3], 64);
    }
    EXPECT_TRUE(Image(0, 5, Color{1, 1, 1, 1}).IsEmpty());
}
