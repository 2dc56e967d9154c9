/*
 * Fills square images by calling a shader at one or more points in each pixel, and gives shaders
 * helpers for scaling, mixing and framing colours.
 */
#include "gameplay/Painter.h"

std::shared_ptr<engine::Image> Painter::Paint(int size, const Shader& shader) {
    auto image = std::make_shared<engine::Image>(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Samples the pixel's centre: at size 4, px 0 gives -0.75 and px 3 gives 0.75. The y
            // line is flipped because row 0 is the top.
            const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float y = 1.0f - (static_cast<float>(py) + 0.5f) / static_cast<float>(size) * 2.0f;
            image->SetPixel(px, py, shader(x, y));
        }
    }
    return image;
}

std::shared_ptr<engine::Image> Painter::Paint(int size, const Shader& shader, int samples) {
    // One sample would fall on the pixel's centre anyway; zero and negative counts come here too.
    if (samples <= 1) return Paint(size, shader);
    const int n = samples;
    const float extent = static_cast<float>(size);
    auto image = std::make_shared<engine::Image>(size, size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Weighted by alpha, so a clear sample adds no colour of its own.
            engine::Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    // Splits the pixel into n equal cells and samples their centres: at size 4
                    // with n 2, px 0 is sampled at -0.875 and -0.625.
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / n) / extent * 2.0f - 1.0f;
                    const float y =
                        1.0f - (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / n) / extent * 2.0f;
                    const engine::Color c = shader(x, y);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            // Colour is divided by the summed alpha, alpha by the sample count: one opaque white
            // sample among four gives white at alpha 0.25. With no alpha at all, kClear avoids
            // dividing by zero.
            image->SetPixel(px, py,
                            sum.a > 0 ? engine::Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
                                                      sum.a / static_cast<float>(n * n)}
                                      : kClear);
        }
    }
    return image;
}

engine::Color Painter::Scale(engine::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Alpha is mixed too, and t is not clamped.
engine::Color Painter::Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Color Painter::Framed(float distance, float rim, engine::Color face) {
    if (distance > rim) return kClear;
    if (distance > 0.0f) return kInk;
    return face;
}
