#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A region of an image with a pivot: what images, sprite renderers and particles draw.
// Sprites made by code are as good as loaded ones; both are registered with Resources by path.
struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image;
    // The region inside the image, in pixels from the image's top-left corner.
    PixelRect region;
    // Normalised, from the region's bottom-left corner.
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // A sprite covering the whole image.
    static std::shared_ptr<Sprite> FromImage(std::string name, std::shared_ptr<const Image> image);
    glm::vec2 SizeInUnits() const { return glm::vec2(region.width, region.height) / pixelsPerUnit; }
};

}  // namespace engine
