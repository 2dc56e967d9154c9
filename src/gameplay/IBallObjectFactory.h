#pragma once

#include "gameplay/BallState.h"

class BallBehaviour;

// Turns a ball record into a ball object.
class IBallObjectFactory {
public:
    virtual ~IBallObjectFactory() = default;
    // The record may be changed (a Random ball gets its colour); null fails with std::invalid_argument.
    virtual BallBehaviour* Create(BallState* state) = 0;
    virtual void Dispose() = 0;
};
