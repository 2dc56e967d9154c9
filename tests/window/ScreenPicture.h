#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

// A drawn frame looked at in screen points: pixels from the bottom-left, as the layout, the
// cameras and the pointer use them (the image's rows run from the top).
class ScreenPicture {
public:
    explicit ScreenPicture(engine::Image image) : _image(std::move(image)) {}
    // Also written as a PNG of that name to the test's temporary folder for a look, which the
    // test's output names.
    static ScreenPicture Kept(engine::Image image, const std::string& file);

    const engine::Image& Image() const { return _image; }
    glm::ivec2 Size() const { return {_image.Width(), _image.Height()}; }

    // The share of the area's pixels within tolerance of the colour on every channel.
    float ShareNear(const engine::ScreenRect& area, const engine::Color& colour, float tolerance) const;
    // The share of the area's pixels within tolerance on every channel of the other picture's pixel
    // at the same place.
    float ShareLike(const ScreenPicture& other, const engine::ScreenRect& area, float tolerance) const;
    // The share of the disc's pixels whose hue is within tolerance degrees of the colour's; greys
    // never count.
    float ShareOfHue(glm::vec2 centre, float radius, const engine::Color& colour, float tolerance) const;
    // In degrees from 0 to 360; none for greys, near-blacks and whites, whose hue says nothing.
    static std::optional<float> HueOf(const engine::Color& colour);

private:
    // counted gets the pixel's column and row in the image.
    float Share(const engine::ScreenRect& bounds, const std::function<bool(glm::vec2)>& inArea,
                const std::function<bool(glm::ivec2)>& counted) const;
    static bool Near(const engine::Color& a, const engine::Color& b, float tolerance);

    engine::Image _image;
};
