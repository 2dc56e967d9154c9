#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// What a particle system emits: count particles over duration seconds (0: all at once), each flying
// straight out in a random direction, its colour going from startColor to endColor over its life.
struct ParticleEffect {
    int count = 20;
    float duration = 0.0f;
    // Seconds.
    float lifetime = 1.0f;
    // World units per second.
    float speed = 2.0f;
    // World units.
    float size = 0.2f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    // None draws flat squares.
    std::shared_ptr<const Sprite> sprite;
    // Plays before the first frame of its object, so an instantiated template plays where it is placed.
    bool playOnAwake = true;
};

}  // namespace engine
