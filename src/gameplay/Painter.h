#pragma once

#include <functional>
#include <memory>

#include "engine/Color.h"
#include "engine/render/Image.h"

// The built-in pictures are drawn pixel by pixel from a shading function of x and y, each from -1
// to 1 over the picture, y up.
class Painter {
public:
    using Shader = std::function<engine::Color(float x, float y)>;

    static constexpr engine::Color kClear{0, 0, 0, 0};
    static constexpr engine::Color kWhite{1, 1, 1, 1};
    static constexpr engine::Color kInk{0.1f, 0.1f, 0.1f, 1};

    static std::shared_ptr<engine::Image> Paint(int size, const Shader& shader);
    // With samples × samples points per pixel, averaged for smooth edges.
    static std::shared_ptr<engine::Image> Paint(int size, const Shader& shader, int samples);
    // The colour's red, green and blue times k.
    static engine::Color Scale(engine::Color c, float k);
    static engine::Color Mix(engine::Color a, engine::Color b, float t);
    // Inside a shape of that signed distance (negative within): the face; a dark rim of that width
    // round it; clear beyond.
    static engine::Color Framed(float distance, float rim, engine::Color face);
};
