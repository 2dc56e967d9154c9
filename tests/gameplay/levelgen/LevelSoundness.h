#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "gameplay/BallColourPool.h"
#include "gameplay/GameConfig.h"
#include "gameplay/GameInfo.h"

namespace levelgen_test {

// The largest refill target and starting ring a built-in level may have: well below the size at
// which the ring warns of danger.
constexpr int kMaxRing = 16;

inline int CountModifier(const GameState& state, BallModifier modifier) {
    int count = 0;
    for (const BallState& ball : state.Balls)
        for (const Modifier& m : ball.Modifiers)
            if (m.Id == modifier && m.Active) ++count;
    return count;
}

inline int CountKind(const std::vector<BallState>& balls, BallId id) {
    return static_cast<int>(std::count_if(balls.begin(), balls.end(), [&](const BallState& ball) {
        return ball.IdDefinition == BallIdDefinition::Specified && ball.BallId == id;
    }));
}

inline bool AllFrom(const std::vector<BallState>& balls, BallSource source) {
    return std::all_of(balls.begin(), balls.end(),
                       [&](const BallState& ball) { return ball.Source == source; });
}

// What is wrong with a level as a built-in level; empty when nothing is.
inline std::vector<std::string> SoundnessProblems(const GameInfo& level) {
    std::vector<std::string> problems;
    const auto fail = [&](std::string text) {
        problems.push_back(fmt::format("level {}: {}", level.levelId, text));
    };
    const GameState& state = level.CurrentState;
    const int danger = GameConfig::Instance().DangerBallCountOnRing.DefaultValue();
    if (level.PlacedBallCount > kMaxRing || level.PlacedBallCount >= danger) fail("refill target too large");
    if (state.Balls.empty() || static_cast<int>(state.Balls.size()) > level.PlacedBallCount)
        fail("starting ring empty or above the refill target");
    if (state.PlacedBallCount != static_cast<int>(state.Balls.size())) fail("play state's ball count");
    if (level.TimeInSeconds != state.TimeInSeconds) fail("TimeInSeconds differs from the play state's");
    if (level.BallCounts != state.RemainingBalls) fail("BallCounts differs from RemainingBalls");
    if (level.LoseCondition == LoseConditionTypes::RemainingBalls ? state.RemainingBalls <= 0
                                                                  : state.TimeInSeconds <= 0)
        fail("no budget");
    if (state.CentralBalls.empty()) fail("no centre ball");
    if (!AllFrom(state.Balls, BallSource::Ring) || !AllFrom(state.UpcomingBalls, BallSource::Upcoming) ||
        !AllFrom(state.CentralBalls, BallSource::Central))
        fail("a ball's source");
    if (state.ThrownBallCount != 0 || level.UndoStack.Count() != 0) fail("not a fresh level");
    const std::vector<BallId> pool = BallColourPool::Build(state);
    const bool bombInPool = std::find(pool.begin(), pool.end(), BallId::Bomb) != pool.end();
    // A bomb dealt to the centre would come back after every throw.
    if (bombInPool &&
        std::any_of(state.CentralBalls.begin(), state.CentralBalls.end(), [](const BallState& b) {
            return b.IdDefinition != BallIdDefinition::Specified || b.BallId == BallId::Bomb;
        }))
        fail("a bomb level deals its centre balls from the pool");
    if (state.Quests.empty()) fail("no quest");
    for (const QuestState& quest : state.Quests) {
        if (quest.Required <= 0 || quest.Current != 0) fail("a quest's counts");
        switch (quest.QuestId) {
            case QuestId::MergeBalls:
                break;
            case QuestId::MergeBallsOfType:
                if (std::find(pool.begin(), pool.end(), quest.TargetBallId) == pool.end())
                    fail("a colour quest's colour is not in the pool");
                break;
            case QuestId::MergeBallWithModifier:
                if (CountModifier(state, quest.TargetModifierId) < quest.Required)
                    fail("too few balls with the quest's modifier");
                break;
            case QuestId::DestroySpecial:
                // Matches of four and five make dynamites and discos; bombs come only with the level.
                if (quest.TargetSpecialBallId == BallSpecialty::Bomb
                        ? CountKind(state.Balls, BallId::Bomb) < quest.Required
                        : quest.TargetSpecialBallId != BallSpecialty::Dynamite &&
                              quest.TargetSpecialBallId != BallSpecialty::Disco)
                    fail("a special quest without its special ball");
                break;
        }
    }
    return problems;
}

}  // namespace levelgen_test
