/*
 * Turns an existing level record into a fresh, unplayed one, in place.
 */
#include "editor/EditorUtility.h"

#include "engine/Random.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/GameInfo.h"

void EditorUtility::InitializeAsEmptyLevel(GameInfo& info) {
    info.UndoStack.Clear();
    GameState& state = info.CurrentState;
    state.Balls.clear();
    state.UpcomingBalls.clear();
    state.CentralBalls.clear();
    state.RemainingBalls = info.BallCounts;
    state.TimeInSeconds = info.TimeInSeconds;
    state.PlacedBallCount = info.PlacedBallCount;
    // The centre is never left empty: with PlacedBallCount 6 the level gets this ball and six ring
    // balls, with 0 this ball alone.
    state.CentralBalls.push_back(BallFactoryContainer::GetStateFactory().Create());
    for (int i = 0; i < info.PlacedBallCount; ++i) {
        BallState ball;
        ball.IdDefinition = BallIdDefinition::Random;
        ball.BallId = static_cast<BallId>(engine::Random::Shared().Range(1, 5));
        state.Balls.push_back(std::move(ball));
    }
}
