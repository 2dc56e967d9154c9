#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"

namespace engine {

// RGBA pixels, 8 bits per channel, rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color{0, 0, 0, 0});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    // x from the left, y from the top.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t>& Bytes() { return _bytes; }

    // A copy of the given size, each pixel the average of the pixels it covers (weighted by their
    // alpha, so transparent pixels lend no colour); for making pictures smaller.
    Image ScaledDown(int width, int height) const;

    // A colour channel as stored: clamped to 0..1, rounded half up.
    static std::uint8_t ToByte(float channel);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
