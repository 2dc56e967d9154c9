#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "gameplay/levelgen/LevelPlan.h"

// The starting plan of each built-in level id: its theme, colours, ring, modifiers, quests and a
// first guess of its budget, which the tuner then sets by play.
class LevelPlanner {
public:
    static constexpr std::int32_t kLevelCount = 87;

    // The levels that the level order replays after its first pass are repeatable.
    explicit LevelPlanner(std::set<std::int32_t> repeatable) : _repeatable(std::move(repeatable)) {}
    // The ids that come again after the first `firstPass` entries of a level order text
    // ("1,2,3,...,44,51").
    static std::set<std::int32_t> ReplayedIds(std::string_view levelOrder, std::size_t firstPass);

    LevelPlan ForLevel(std::int32_t levelId) const;

private:
    std::set<std::int32_t> _repeatable;
};
