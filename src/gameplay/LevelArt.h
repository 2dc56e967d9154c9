#pragma once

#include <memory>

#include "engine/render/Sprite.h"

// The level's own pictures around the ring, lying in the ring's plane; painted once and shared.
class LevelArt {
public:
    // How far from the ring's centre the thorns reach, in world units.
    static constexpr float kThornRadius = 2.75f;
    // Where the aim arrow starts and ends, from the ring's centre.
    static constexpr float kArrowStart = 0.6f;
    static constexpr float kArrowEnd = 2.65f;

    // The aim arrow: dots up the middle of a square picture to a head at its top; the picture's side is
    // the arrow's length in world units.
    static std::shared_ptr<const engine::Sprite> AimArrow();
    // The thorn border: a pale band around the ring with thorns pointing in; its size is the border's
    // diameter. Pale, so a red tint turns it red.
    static std::shared_ptr<const engine::Sprite> Thorns();
};
