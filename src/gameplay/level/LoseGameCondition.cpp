/*
 * Connects a lose condition to the running level: it listens to the state controller from Awake to
 * OnDestroy, and protected helpers let derived conditions raise the loss, danger and counter-text
 * events.
 */
#include "gameplay/level/LoseGameCondition.h"

#include "gameplay/GameStateController.h"

void LoseGameCondition::Awake() {
    SubscribeListeners();
}

void LoseGameCondition::OnDestroy() {
    UnSubscribeListeners();
}

void LoseGameCondition::SubscribeListeners() {
    GameStateController* controller = GameStateController::Instance();
    if (!controller) return;
    _stateSubscription =
        controller->Subscribe([this](GameInfo& info, StateUpdateMode mode) { OnStateUpdate(info, mode); });
}

void LoseGameCondition::UnSubscribeListeners() {
    _stateSubscription.Reset();
}

void LoseGameCondition::OnStateUpdate(GameInfo& info, StateUpdateMode) {
    // Keeps the address, not a copy, so later changes to the state show here; the GameInfo must
    // outlive every use of it.
    _currentState = &info.CurrentState;
}

void LoseGameCondition::LoseTheGame(bool isInstantFail) {
    LoseConditionOccurred.Raise(isInstantFail);
}

void LoseGameCondition::DangerZone(bool inDanger, DangerType source, int amount) {
    Danger.Raise(inDanger, source, amount);
}

void LoseGameCondition::InformElement(const std::string& message) {
    ElementInformed.Raise(message);
}
