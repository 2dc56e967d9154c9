/*
 * Holds the running level record and hands it by reference to the listeners of Updated. A record
 * enters through Adopt, which drops what belonged to the level before. During play StageState
 * copies the state, OverwriteState moves that copy to the undo stack, and UndoState pops the
 * newest one back. An undo announces Initialize just as a new level does, so listeners get one
 * signal for a replaced state.
 */
#include "gameplay/GameStateController.h"

#include <fmt/format.h>

#include "core/DeepCopyExtension.h"
#include "core/ListExtensions.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "gameplay/BallColourPool.h"
#include "gameplay/UndoElement.h"

GameStateController* GameStateController::Instance() {
    if (GameStateController* held = _instance.Get()) return held;
    _instance = engine::FindObjectOfType<GameStateController>();
    return _instance.Get();
}

void GameStateController::OnEnable() {
    _undoUsed = engine::Subscription(UndoElement::UndoUsed, [this] { UndoState(); });
}

void GameStateController::OnDisable() {
    _undoUsed.Reset();
}

void GameStateController::InitializeState(::GameInfo info) {
    Adopt(std::move(info));
    // The draw comes after Adopt has copied the initial state, so InitialState keeps the balls as
    // they were before it, and before Announce, so listeners see the drawn colours.
    ResolveRandomBalls(_info->CurrentState);
    Announce(StateUpdateMode::Initialize);
}

void GameStateController::RestoreState(::GameInfo info) {
    Adopt(std::move(info));
    Announce(StateUpdateMode::Initialize);
}

void GameStateController::Adopt(::GameInfo info) {
    _info = std::move(info);
    // A snapshot staged in the previous level would otherwise enter the new level's history at the
    // next OverwriteState.
    _cachedState.reset();
    _initialState = DeepCopyExtension::DeepCopy(_info->CurrentState);
    _randomBallIds = BallColourPool::Build(_info->CurrentState);
}

void GameStateController::ResolveRandomBalls(GameState& state) {
    if (_randomBallIds.empty()) {
        if (BallColourPool::HasRandomBalls(state)) {
            engine::Log::Error(fmt::format(
                "GameStateController: level {} has random balls but no specified colour to draw from",
                _info->levelId));
        }
        return;
    }
    for (auto* balls : {&state.Balls, &state.UpcomingBalls, &state.CentralBalls}) {
        for (BallState& ball : *balls) {
            if (ball.IdDefinition != BallIdDefinition::Random) continue;
            // The early return above guarantees a pool to draw from. IdDefinition stays Random;
            // only BallId changes.
            ball.BallId = *ListExtensions::GetRandomElement(_randomBallIds);
        }
    }
}

engine::Subscription GameStateController::Subscribe(StateEvent callback) {
    if (_info) callback(*_info, StateUpdateMode::Initialize);
    return engine::Subscription(Updated, std::move(callback));
}

void GameStateController::StageState() {
    if (!_info) return;
    _cachedState = DeepCopyExtension::DeepCopy(_info->CurrentState);
}

void GameStateController::OverwriteState() {
    if (!_info) return;
    if (_cachedState) {
        _info->UndoStack.Push(std::move(*_cachedState));
        // Moving out of the optional leaves it engaged, so without the reset the next call would
        // push a moved-from state.
        _cachedState.reset();
    }
    Announce(StateUpdateMode::CacheAndForward);
}

void GameStateController::UndoState() {
    if (!_info || _info->UndoStack.Count() == 0) return;
    _info->CurrentState = _info->UndoStack.Pop();
    Announce(StateUpdateMode::Initialize);
}

void GameStateController::UpdateState(StateUpdateMode mode) {
    if (_info) Announce(mode);
}

void GameStateController::Announce(StateUpdateMode mode) {
    Updated.Raise(*_info, mode);
}
