#pragma once

#include "gameplay/GameInfo.h"
#include "gameplay/levelgen/LevelPlan.h"

// A built level with the plan it was built from and the greedy bot's win rate on it.
struct TunedLevel {
    LevelPlan plan;
    GameInfo level;
    // Games won of the runs, 0 to 1.
    double winRate = 0.0;
};
