#pragma once

#include <memory>

#include "engine/render/Sprite.h"

// The victory gauge's pictures, painted once and shared. Angles are those of the gauge's arrow:
// degrees anticlockwise from up.
class GaugeArt {
public:
    // The gauge's band between the two radii (shares of the picture's half size) from one angle down to
    // the other, in white for the tile's own tint; the picture is centred on the arrow's pivot.
    static std::shared_ptr<const engine::Sprite> Tile(float startAngle, float endAngle, float innerRadius,
                                                      float outerRadius);
    // The arrow: a needle up the middle of a square picture, from a hub whose centre lies kHubHeight (a
    // share of the picture's height) above its bottom edge, to its tip at the top edge.
    static constexpr float kHubHeight = 0.1f;
    static std::shared_ptr<const engine::Sprite> Needle();
};
