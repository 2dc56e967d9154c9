#pragma once

#include <vector>

#include "gameplay/level/LevelRecords.h"

namespace flow {

// A level record with an id, for the game controller's level list.
inline GameInfo WithId(GameInfo info, int id, bool repeatable = true) {
    info.levelId = id;
    info.IsRepeatable = repeatable;
    return info;
}

// One yellow short of a match at slot 0: a throw up (angle 0) wins the level.
inline GameInfo WinnableLevel(int id) {
    std::vector<BallState> ring = LevelRecords::Striped(12);
    ring[0] = LevelRecords::Ball(BallId::Yellow);
    ring[1] = LevelRecords::Ball(BallId::Yellow);
    return WithId(LevelRecords::Moves(ring, {LevelRecords::Ball(BallId::Yellow)}, 1,
                                      {LevelRecords::Quest(QuestId::MergeBalls, 3)}),
                  id);
}

// A full ring past its refill target: any throw overflows it and loses at once.
inline GameInfo OverflowingLevel(int id) {
    return WithId(LevelRecords::Moves(LevelRecords::Striped(20), {LevelRecords::Ball(BallId::Green)}, 30,
                                      LevelRecords::OpenQuests(), 14),
                  id);
}

}  // namespace flow
