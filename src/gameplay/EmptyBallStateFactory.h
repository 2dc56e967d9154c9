#pragma once

#include "gameplay/IBallStateFactory.h"

// Records with the record's own defaults.
class EmptyBallStateFactory : public IBallStateFactory {
public:
    BallState Create() override { return BallState{}; }
};
