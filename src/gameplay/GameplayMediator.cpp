/*
 * Adds handlers for the life of the program to the throw, refill and play events. Each looks up
 * the state controller when its event fires, so a new scene needs no new wiring.
 */
#include "gameplay/GameplayMediator.h"

#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/ring/BallSpawnController.h"

void GameplayMediator::Initialize() {
    static bool wired = false;
    if (wired) return;
    // A second set of handlers would load each level twice.
    wired = true;
    ThrowingBallBehaviour::BallThrown.Add([] {
        if (GameStateController* state = GameStateController::Instance()) state->StageState();
    });
    BallSpawnController::RingFilled.Add([] {
        if (GameStateController* state = GameStateController::Instance()) state->OverwriteState();
    });
    GameController::PlayLevel.Add([](const GameInfo& info) {
        // The state must be ready first, because LoadGame builds the level object from it.
        if (GameStateController* state = GameStateController::Instance()) state->InitializeState(info);
        GameController::LoadGame();
    });
}

void GameplayMediator::OnEditorDataUpdated(GameInfo) {}
