/*
 * Keeps pixels as one block of bytes, row after row and four bytes to a pixel, and turns them into
 * float colours only at the edges. ToByte is the one way in, used by the fill constructor and
 * SetPixel, and GetPixel divides by 255 on the way out. ScaledDown averages the stored bytes in
 * integers, so it needs neither.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

std::uint8_t Image::ToByte(float channel) {
    // Rounds half up as lround does, without its cost: the float's sum with 0.5 is exact in double.
    // NaN reads as 0.
    const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(static_cast<double>(clamped * 255.0f) + 0.5);
}

// Negative sizes become 0, giving an empty image. The byte count is worked out in size_t, so large
// sizes do not overflow int.
Image::Image(int width, int height, Color fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<size_t>(_width) * _height * 4) {
    const std::uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // The vector starts out zeroed, so a fill whose four bytes are all 0 is already in place.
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

Image Image::ScaledDown(int width, int height) const {
    Image scaled(width, height);
    if (IsEmpty() || scaled.IsEmpty()) return scaled;
    for (int y = 0; y < scaled._height; ++y) {
        // Each output row covers source rows top up to but not including bottom: 5 rows scaled to
        // 2 give 0..2 and 2..5. The max keeps at least one row when the target is the larger, so
        // count is never 0.
        const int top = y * _height / scaled._height;
        const int bottom = std::max(top + 1, (y + 1) * _height / scaled._height);
        for (int x = 0; x < scaled._width; ++x) {
            const int left = x * _width / scaled._width;
            const int right = std::max(left + 1, (x + 1) * _width / scaled._width);
            std::uint64_t sums[4] = {0, 0, 0, 0};
            for (int sy = top; sy < bottom; ++sy) {
                const std::uint8_t* pixel = &_bytes[(static_cast<size_t>(sy) * _width + left) * 4];
                for (int sx = left; sx < right; ++sx, pixel += 4) {
                    for (int c = 0; c < 3; ++c) sums[c] += std::uint64_t{pixel[c]} * pixel[3];
                    sums[3] += pixel[3];
                }
            }
            std::uint8_t* out = &scaled._bytes[(static_cast<size_t>(y) * scaled._width + x) * 4];
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (right - left);
            // An opaque red pixel averaged with a transparent one keeps red 255 (65025 / 255),
            // while alpha becomes (255 + 1) / 2 = 128. With no alpha at all, colour is set to 0
            // rather than divided by 0.
            for (int c = 0; c < 3; ++c)
                out[c] = sums[3] == 0 ? 0 : static_cast<std::uint8_t>((sums[c] + sums[3] / 2) / sums[3]);
            out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
        }
    }
    return scaled;
}

}  // namespace engine
