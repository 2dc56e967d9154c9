#pragma once

#include "gameplay/IBallStateFactory.h"

// Records whose colour is drawn from the level's colour pool when their ball is built.
class RandomBallStateFactory : public IBallStateFactory {
public:
    BallState Create() override;
};
