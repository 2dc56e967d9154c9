#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/render/Image.h"
#include "gameplay/BallId.h"
#include "gameplay/BallModifier.h"
#include "gameplay/BallSpecialty.h"

// Draws the built-in ball pictures. A colour ball carries a glyph of its own (triangle, square, ring,
// diamond) so that colours never have to be told apart by hue alone, in the look of its ball set.
class BallArt {
public:
    static constexpr int kSize = 64;

    // setIndex: the ball set's value, 0 to 14.
    static std::shared_ptr<engine::Image> ColourBall(BallId colour, int setIndex);
    static std::shared_ptr<engine::Image> SpecialBall(BallSpecialty specialty);
    static std::shared_ptr<engine::Image> ModifierOverlay(BallModifier modifier);
    static std::shared_ptr<engine::Image> Outline();
    // The set's look on a neutral ball, with a star in the corner.
    static std::shared_ptr<engine::Image> ShopIcon(int setIndex);
    // Two balls of the set, one before the other.
    static std::shared_ptr<engine::Image> MergeQuestIcon(int setIndex);
    static engine::Color ColourOf(BallId colour);
};
