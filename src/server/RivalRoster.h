#pragma once

#include <cstdint>
#include <vector>

#include "server/Board.h"
#include "server/BoardScore.h"
#include "server/Season.h"

namespace server {

// The simulated players that fill every board: drawn from the board's id, so a board always has the
// same rivals, named as the game names a player without a name of its own. Each starts the season with
// a tenth of its final score, so a new player starts at the foot of the board, and grows evenly to it.
class RivalRoster {
public:
    // Rival ids start here, far above any player id the database hands out.
    static constexpr std::int64_t kFirstRivalId = 1'000'000'000'000;

    // The rivals with their scores at that moment (held at their final scores once the season ended).
    static std::vector<BoardScore> Rivals(const Board& board, const Season& season, std::int64_t atMs);
    static bool IsRival(std::int64_t playerId) { return playerId >= kFirstRivalId; }
};

}  // namespace server
