#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

// A picture of the fake cursor and the point of it that sits on the mouse, normalised from its
// bottom-left corner.
struct CursorPicture {
    std::shared_ptr<engine::Image> image;
    glm::vec2 hotSpot;
};

// Draws the fake cursor's pictures: an arrow pointing up to the left, a crosshair and a ball of
// the game's own.
class CursorArt {
public:
    static constexpr int kSize = 32;

    static std::vector<CursorPicture> Pictures();
};
