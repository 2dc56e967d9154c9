/*
 * Checks how an image turns float colours into bytes, fills itself and scales down. Pixels are
 * stored row after row as four bytes each, in the order red, green, blue, alpha, and the tests
 * index Bytes() by that layout.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"

using engine::Color;
using engine::Image;

TEST(Image, ChannelsRoundHalfUpAndClamp) {
    // Every stored value, its rounding edges, and the values just beside them.
    for (int value = 0; value <= 255; ++value) {
        // Times 255, the second and third values lie half a step from a whole number, where the
        // rounding switches from one byte to the next. The neighbouring floats from nextafter
        // reveal an error of even the smallest step; value 0 and value 255 also reach just outside
        // the range.
        for (float channel : {value / 255.0f, (value - 0.5f) / 255.0f, (value + 0.5f) / 255.0f}) {
            for (float near : {std::nextafter(channel, 0.0f), channel, std::nextafter(channel, 1.0f)}) {
                const long expected = std::lround(std::clamp(near, 0.0f, 1.0f) * 255.0f);
                ASSERT_EQ(Image::ToByte(near), expected) << near;
            }
        }
    }
    // NaN needs a case of its own: every ordered comparison with it is false, so clamping alone
    // does not bring it into range, and it must become 0.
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
    // 0.5 x 255 = 127.5 rounds up to 128, and 0.25 x 255 = 63.75 rounds to 64.
    for (size_t at = 0; at < filled.Bytes().size(); at += 4) {
        EXPECT_EQ(filled.Bytes()[at], 255);
        EXPECT_EQ(filled.Bytes()[at + 1], 128);
        EXPECT_EQ(filled.Bytes()[at + 2], 0);
        EXPECT_EQ(filled.Bytes()[at + 3], 64);
    }
    // One side of zero is enough to make an image empty, even when a fill colour is given.
    EXPECT_TRUE(Image(0, 5, Color{1, 1, 1, 1}).IsEmpty());
}

TEST(Image, ScalesDownByAveragingWhatEachPixelCovers) {
    // Four 2x2 blocks: red, blue, half-transparent white, clear.
    Image source(4, 4);
    const auto block = [&](int bx, int by, Color colour) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) source.SetPixel(bx * 2 + x, by * 2 + y, colour);
    };
    block(0, 0, {1, 0, 0, 1});
    block(1, 0, {0, 0, 1, 1});
    block(0, 1, {1, 1, 1, 0.5f});
    // The fourth block is never filled, so this is the one visible pixel among its four.
    source.SetPixel(2, 3, {0, 1, 0, 1});

    // Colours are weighted by alpha. In the last block alpha averages (1 + 0 + 0 + 0) / 4 = 0.25,
    // stored as 64, while green stays at 255 because the clear pixels have no weight.
    const Image scaled = source.ScaledDown(2, 2);
    ASSERT_EQ(scaled.Width(), 2);
    ASSERT_EQ(scaled.Height(), 2);
    // The scaled image is two pixels wide, so pixel (1, 1) begins at byte (1 x 2 + 1) x 4 = 12.
    const auto bytes = [&](int x, int y) {
        const std::uint8_t* at = &scaled.Bytes()[(static_cast<size_t>(y) * 2 + x) * 4];
        return std::vector<int>{at[0], at[1], at[2], at[3]};
    };
    EXPECT_EQ(bytes(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(bytes(1, 0), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(bytes(0, 1), (std::vector<int>{255, 255, 255, 128}));
    // One green pixel among three clear ones: green, a quarter covered; the clear ones lend no black.
    EXPECT_EQ(bytes(1, 1), (std::vector<int>{0, 255, 0, 64}));

    // Odd sizes: every source pixel is counted once.
    const Image third = Image(9, 3, Color{0.2f, 0.4f, 0.6f, 1}).ScaledDown(2, 1);
    // Nine columns do not split evenly into two, yet a source of a single colour must give both
    // results the same blue.
    EXPECT_EQ(third.GetPixel(0, 0).b, third.GetPixel(1, 0).b);
    EXPECT_TRUE(Image(4, 4).ScaledDown(0, 3).IsEmpty());
}
