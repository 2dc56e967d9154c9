#pragma once

#include <vector>

#include "engine/Component.h"

class BallBehaviour;

// The root component of the level object.
class LevelBehaviour : public engine::Component {
public:
    // The ball objects on the ring in ring order.
    std::vector<BallBehaviour*> Balls;
    int BallCount() const { return static_cast<int>(Balls.size()); }
};
