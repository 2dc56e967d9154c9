#pragma once

// How fresh a leaderboard's ranking is.
enum class RankingState : int {
    // No usable ranking yet.
    NotInitialized = 0,
    // A ranking is held but is old.
    DataExpired = 1,
    // Fresh from the server.
    Updated = 2,
    // A score increase was made and the server sent no ranking for this leaderboard.
    IncreasedWithNoChange = 3,
};
