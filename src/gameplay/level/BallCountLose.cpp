/*
 * Counts the level's moves down and reports the loss at zero. The count lives in the current game
 * state, not here, so moves added to that state from outside are picked up by the next decrement.
 * The listener runs from Awake to OnDestroy.
 */
#include "gameplay/level/BallCountLose.h"

#include <fmt/format.h>

#include "gamedata/GameConfig.h"
#include "gameplay/ThrowingBallBehaviour.h"

void BallCountLose::Awake() {
    LoseGameCondition::Awake();
    conditionType = LoseConditionTypes::RemainingBalls;
    StartListening();
}

void BallCountLose::Start() {
    InformRemaining();
}

void BallCountLose::OnDestroy() {
    LoseGameCondition::OnDestroy();
    StopListening();
}

void BallCountLose::OnStateUpdate(GameInfo& info, StateUpdateMode mode) {
    LoseGameCondition::OnStateUpdate(info, mode);
    InformRemaining();
}

void BallCountLose::DecrementRemaining() {
    GameState* state = CurrentState();
    if (!state) return;
    // The decrement goes through the pointer into the state itself.
    const int remaining = --state->RemainingBalls;
    const int threshold = GameConfig::Instance().RemainingMoveDangerThreshold;
    // Sent on each move, also with false: with a threshold of 5, 6 left is outside the zone and 5
    // is inside.
    DangerZone(threshold >= remaining, DangerType::RemainingBall, remaining);
    InformElement(fmt::format("{0}", remaining));
    // The display already shows the final count when the loss is reported.
    if (remaining <= 0) LoseTheGame(false);
}

void BallCountLose::StartListening() {
    _remainingBallCountDecrease = engine::Subscription(ThrowingBallBehaviour::RemainingBallCountDecrease,
                                                       [this] { DecrementRemaining(); });
}

void BallCountLose::StopListening() {
    _remainingBallCountDecrease.Reset();
}

void BallCountLose::InformRemaining() {
    if (const GameState* state = CurrentState()) InformElement(fmt::format("{0}", state->RemainingBalls));
}
