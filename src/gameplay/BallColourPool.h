#pragma once

#include <vector>

#include "gameplay/BallId.h"
#include "gameplay/GameState.h"

// The colours a level's random balls are drawn from.
class BallColourPool {
public:
    // The distinct kinds of the Specified balls of Balls, then UpcomingBalls, in order of first
    // appearance, without Empty, Disco and Dynamite.
    static std::vector<BallId> Build(const GameState& state);
    // Whether a ball of Balls, UpcomingBalls or CentralBalls is Random.
    static bool HasRandomBalls(const GameState& state);
};
