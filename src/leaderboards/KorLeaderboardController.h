#pragma once

#include "engine/Event.h"

// The leaderboard collection taken from the game-manager login answer.
class KorLeaderboardController {
public:
    // Set once the leaderboard collection has been set.
    static inline bool IsInitialized = false;
    // Raised once, when the collection has been set.
    static inline engine::Event<> Initialized;
};
