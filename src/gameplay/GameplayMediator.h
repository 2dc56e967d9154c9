#pragma once

#include "gameplay/GameInfo.h"

// Connects the gameplay events to the game state controller: a throw stages an undo snapshot, a
// refilled ring commits it and the play event initialises the level state and loads the level. The
// state controller follows the undo button itself.
class GameplayMediator {
public:
    // The wiring; only the first call does anything.
    static void Initialize();
    static void OnEditorDataUpdated(GameInfo info);
};
