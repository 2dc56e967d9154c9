#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<size_t>(_width) * _height * 4) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, fill);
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
