#pragma once

#include <vector>

#include "gameplay/BallState.h"
#include "gameplay/GameInfo.h"

// Level records for headless level tests.
namespace LevelRecords {

inline BallState Ball(BallId id) {
    BallState ball;
    ball.BallId = id;
    ball.IdDefinition = BallIdDefinition::Specified;
    return ball;
}

// Yellow, green, blue, orange, repeated: no single insertion makes a match.
inline std::vector<BallState> Striped(int count) {
    const BallId colours[] = {BallId::Yellow, BallId::Green, BallId::Blue, BallId::Orange};
    std::vector<BallState> balls;
    for (int i = 0; i < count; ++i) balls.push_back(Ball(colours[i % 4]));
    return balls;
}

inline QuestState Quest(QuestId id, int required) {
    QuestState quest;
    quest.QuestId = id;
    quest.Required = required;
    return quest;
}

// A quest no test level completes.
inline std::vector<QuestState> OpenQuests() {
    return {Quest(QuestId::MergeBalls, 1000)};
}

// A moves level whose ring is built from the records and refilled to refillTarget.
inline GameInfo Moves(std::vector<BallState> ring, std::vector<BallState> centre, int moves,
                      std::vector<QuestState> quests = OpenQuests(), int refillTarget = -1) {
    GameInfo info;
    info.LoseCondition = LoseConditionTypes::RemainingBalls;
    info.PlacedBallCount = refillTarget < 0 ? static_cast<int>(ring.size()) : refillTarget;
    info.CurrentState.PlacedBallCount = static_cast<int>(ring.size());
    info.CurrentState.Balls = std::move(ring);
    info.CurrentState.CentralBalls = std::move(centre);
    info.CurrentState.RemainingBalls = moves;
    info.CurrentState.Quests = std::move(quests);
    return info;
}

inline GameInfo Countdown(std::vector<BallState> ring, std::vector<BallState> centre, int seconds) {
    GameInfo info = Moves(std::move(ring), std::move(centre), 0);
    info.LoseCondition = LoseConditionTypes::TimerCountdown;
    info.CurrentState.TimeInSeconds = seconds;
    return info;
}

}  // namespace LevelRecords
