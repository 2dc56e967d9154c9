#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

std::uint8_t Image::ToByte(float channel) {
    // Rounds half up as lround does, without its cost: the float's sum with 0.5 is exact in double.
    // NaN reads as 0.
    const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(static_cast<double>(clamped * 255.0f) + 0.5);
}

Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<size_t>(_width) * _height * 4) {
    const std::uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (std::all_of(std::begin(pixel), std::end(pixel), [](std::uint8_t b) { return b == 0; })) return;
    for (size_t at = 0; at < _bytes.size(); at += 4)
        std::copy(std::begin(pixel), std::end(pixel), &_bytes[at]);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color{0, 0, 0, 0};
    const size_t at = (static_cast<size_t>(y) * _width + x) * 4;
    return Color{_bytes[at] / 255.0f, _bytes[at + 1] / 255.0f, _bytes[at + 2] / 255.0f,
                 _bytes[at + 3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const size_t at = (static_cast<size_t>(y) * _width + x) * 4;
    _bytes[at] = ToByte(color.r);
    _bytes[at + 1] = ToByte(color.g);
    _bytes[at + 2] = ToByte(color.b);
    _bytes[at + 3] = ToByte(color.a);
}

}  // namespace engine
