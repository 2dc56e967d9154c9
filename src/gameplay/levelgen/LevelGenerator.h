#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "gameplay/levelgen/LevelPlanner.h"
#include "gameplay/levelgen/LevelTuner.h"
#include "gameplay/levelgen/TunedLevel.h"

// Makes built-in levels: each id is planned, laid out from the generator's seed and the id, and
// tuned by the greedy bot. The same seed and runs give the same levels.
class LevelGenerator {
public:
    // Repeatable levels are those the default level order replays after its first pass.
    LevelGenerator(std::uint64_t seed, int runs);

    // Each id from first to last in order; `done` hears each level as soon as it is tuned.
    std::vector<TunedLevel> Generate(std::int32_t first, std::int32_t last,
                                     const std::function<void(const TunedLevel&)>& done = {}) const;

private:
    std::uint64_t LayoutSeed(std::int32_t levelId) const;

    std::uint64_t _seed;
    LevelPlanner _planner;
    LevelTuner _tuner;
};
