#include "gameplay/Painter.h"

std::shared_ptr<engine::Image> Painter::Paint(int size, const Shader& shader) {
    auto image = std::make_shared<engine::Image>(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(size) * 2.0f;
            image->SetPixel(px, py, shader(x, y));
        }
    }
    return image;
}

engine::Color Painter::Scale(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

engine::Color Painter::Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color Painter::Framed(float distance, float rim, engine::Color face) {
    if (distance > rim) return kClear;
    if (distance > 0.0f) return kInk;
    return face;
}
