#pragma once

#include <functional>
#include <vector>

#include "gameplay/BallSpecialty.h"

class BallBehaviour;

// One row of the throw table: what a centre ball of one specialty does to the target balls it accepts.
struct ThrowAction {
    using Action = std::function<void(BallBehaviour* target, float angle)>;

    BallSpecialty CenterBall = BallSpecialty::None;
    std::vector<BallSpecialty> TargetBalls;
    // May be absent: the throw is then the plain insertion.
    Action MatchAction;
    Action DrawOutline;
};
