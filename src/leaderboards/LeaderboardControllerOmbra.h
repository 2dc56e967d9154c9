#pragma once

#include "leaderboards/KorLeaderboardController.h"

// The game's side of the leaderboards.
class LeaderboardControllerOmbra {
public:
    static bool IsEnabled() { return KorLeaderboardController::IsInitialized; }
};
