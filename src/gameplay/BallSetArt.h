#pragma once

#include <functional>

#include "engine/Color.h"

// The look of each of the fifteen ball sets: its outline and the picture on the ball, in shapes
// large and dark or light enough to tell the sets apart at a glance and without colour.
class BallSetArt {
public:
    // True where a colour's own glyph lies, in the ball's frame (x and y from -1 to 1, y up).
    using Glyph = std::function<bool(float x, float y)>;

    // The colour at (x, y) of a ball of the set whose body has that colour; the glyph, when given,
    // is drawn white where the set leaves room for it.
    static engine::Color Shade(int setIndex, engine::Color body, const Glyph& glyph, float x, float y);
};
