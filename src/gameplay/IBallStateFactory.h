#pragma once

#include "gameplay/BallState.h"

// Makes fresh ball records.
class IBallStateFactory {
public:
    virtual ~IBallStateFactory() = default;
    virtual BallState Create() = 0;
};
