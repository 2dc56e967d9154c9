/*
 * Judges a GameInfo against the rules for a built-in level and returns one line of text for each
 * broken rule. The helpers count modifiers and ball kinds, compare ball sources and look for a
 * ready-made triple. SoundnessProblems first compares the level's own figures with those of its
 * CurrentState, then looks at the balls, and last at the quests. The colour pool is built once
 * from the play state and serves both the pool checks and the colour quests.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "gamedata/GameConfig.h"
#include "gameplay/BallColourPool.h"
#include "gameplay/GameInfo.h"
#include "gameplay/levelgen/QuestPace.h"

namespace levelgen_test {

// The largest refill target and starting ring a built-in level may have: well below the size at
// which the ring warns of danger.
constexpr int kMaxRing = 16;

// Counts active modifiers rather than balls: a ball that carries the same active modifier twice
// adds two. It looks at the ring alone, so upcoming and central balls add nothing.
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

// Whether three specified balls of one colour stand together, the ring closing on itself.
inline bool HasStandingTriple(const std::vector<BallState>& balls) {
    const std::size_t n = balls.size();
    if (n < 3) return false;
    // The index wraps, so callers may pass i + 2 beyond the end. A ball that is not specified, or
    // that has a specialty, reads as Empty and so breaks a run instead of joining one.
    const auto colour = [&](std::size_t i) {
        const BallState& ball = balls[i % n];
        return ball.IdDefinition == BallIdDefinition::Specified && ball.Specialty() == BallSpecialty::None
                   ? ball.BallId
                   : BallId::Empty;
    };
    // Each ball is tried as the first of three. With 12 balls, i = 11 compares balls 11, 0 and 1,
    // which is the triple across the seam. Fewer than three balls have returned already, since the
    // wrap would compare a ball with itself.
    for (std::size_t i = 0; i < n; ++i)
        if (colour(i) != BallId::Empty && colour(i) == colour(i + 1) && colour(i) == colour(i + 2))
            return true;
    return false;
}

inline bool AllFrom(const std::vector<BallState>& balls, BallSource source) {
    return std::all_of(balls.begin(), balls.end(),
                       [&](const BallState& ball) { return ball.Source == source; });
}

// What is wrong with a level as a built-in level; empty when nothing is.
inline std::vector<std::string> SoundnessProblems(const GameInfo& level) {
    std::vector<std::string> problems;
    // Problems are collected rather than returned at the first one, so a single run names
    // everything to mend in a level. Later checks must therefore cope with a level that has
    // already failed earlier ones.
    const auto fail = [&](std::string text) {
        problems.push_back(fmt::format("level {}: {}", level.levelId, text));
    };
    const GameState& state = level.CurrentState;
    const int danger = GameConfig::Instance().DangerBallCountOnRing.DefaultValue();
    // A target of 16 passes the first bound and 17 fails it. The second bound also rejects a
    // target equal to the default danger count, so lowering that default can make existing levels
    // fail here.
    if (level.PlacedBallCount > kMaxRing || level.PlacedBallCount >= danger) fail("refill target too large");
    if (state.Balls.empty() || static_cast<int>(state.Balls.size()) > level.PlacedBallCount)
        fail("starting ring empty or above the refill target");
    if (state.PlacedBallCount != static_cast<int>(state.Balls.size())) fail("play state's ball count");
    if (level.TimeInSeconds != state.TimeInSeconds) fail("TimeInSeconds differs from the play state's");
    if (level.BallCounts != state.RemainingBalls) fail("BallCounts differs from RemainingBalls");
    // The budget that must be positive depends on the lose condition: balls for RemainingBalls,
    // seconds for the others. The other budget may be zero.
    if (level.LoseCondition == LoseConditionTypes::RemainingBalls ? state.RemainingBalls <= 0
                                                                  : state.TimeInSeconds <= 0)
        fail("no budget");
    if (state.CentralBalls.empty()) fail("no centre ball");
    if (!AllFrom(state.Balls, BallSource::Ring) || !AllFrom(state.UpcomingBalls, BallSource::Upcoming) ||
        !AllFrom(state.CentralBalls, BallSource::Central))
        fail("a ball's source");
    if (state.ThrownBallCount != 0 || level.UndoStack.Count() != 0) fail("not a fresh level");
    const std::vector<BallId> pool = BallColourPool::Build(state);
    if (pool.empty()) fail("an empty colour pool");
    // A bomb or rainbow in the pool would be dealt to the ring and the refills, where it piles up.
    for (BallId special : {BallId::Bomb, BallId::Rainbow})
        if (std::find(pool.begin(), pool.end(), special) != pool.end())
            fail("a special ball in the colour pool");
    if (HasStandingTriple(state.Balls)) fail("three specified balls of one colour stand together");
    if (state.Quests.empty()) fail("no quest");
    if (!QuestPace::Fits(level)) fail("a merge quest asks more than a person can reach in the budget");
    // Quest kinds without a case below get just the check of their counts, so a new kind needs its
    // own case here to be tested further.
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
                // The modifiers must stand in the starting ring in full: a quest for 3 with 2
                // active ones fails, even if upcoming balls carry more.
                if (CountModifier(state, quest.TargetModifierId) < quest.Required)
                    fail("too few balls with the quest's modifier");
                break;
            case QuestId::DestroySpecial:
                // The special stands in the starting ring; matches of four and five make more.
                if ((quest.TargetSpecialBallId != BallSpecialty::Dynamite &&
                     quest.TargetSpecialBallId != BallSpecialty::Disco) ||
                    CountKind(state.Balls, quest.TargetSpecialBallId == BallSpecialty::Dynamite
                                               ? BallId::Dynamite
                                               : BallId::Disco) < 1)
                    fail("a special quest without its special ball in the ring");
                break;
        }
    }
    return problems;
}

}  // namespace levelgen_test
