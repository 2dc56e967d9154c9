/*
 * Turns a range of ids into finished levels by passing each one through the planner and then the
 * tuner. The planner gets its repeatable ids from the default level order, past the first
 * kLevelCount entries. LayoutSeed mixes only the generator's seed and the id, so a level's layout
 * does not depend on the range asked for.
 */
#include "gameplay/levelgen/LevelGenerator.h"

#include "gamedata/GameConfig.h"

LevelGenerator::LevelGenerator(std::uint64_t seed, int runs)
    : _seed(seed),
      _planner(LevelPlanner::ReplayedIds(GameConfig::Instance().LevelOrder.DefaultValue(),
                                         LevelPlanner::kLevelCount)),
      _tuner(runs) {}

std::vector<TunedLevel> LevelGenerator::Generate(std::int32_t first, std::int32_t last,
                                                 const std::function<void(const TunedLevel&)>& done) const {
    std::vector<TunedLevel> levels;
    // A range whose first is above its last gives an empty list.
    for (std::int32_t id = first; id <= last; ++id) {
        levels.push_back(_tuner.Tune(_planner.ForLevel(id), LayoutSeed(id)));
        if (done) done(levels.back());
    }
    return levels;
}

std::uint64_t LevelGenerator::LayoutSeed(std::int32_t levelId) const {
    // splitmix64 of the pair, so neighbouring ids get unrelated layouts.
    std::uint64_t z = _seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(levelId);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
