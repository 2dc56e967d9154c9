#pragma once

#include <cstdint>

#include "gameplay/GameInfo.h"
#include "gameplay/levelgen/LevelPlan.h"

// Lays out one level from its plan: the starting ring (pairs but no ready-made matches, every pool
// colour specified at least once, modifiers and specials spread round it), the upcoming and centre
// balls, the counters and the quests. The layout depends only on the plan's shape and the seed, not
// on its budget or the quests' counts, so the tuner can change those and keep the ring.
class LevelBuilder {
public:
    static GameInfo Build(const LevelPlan& plan, std::uint64_t seed);
};
