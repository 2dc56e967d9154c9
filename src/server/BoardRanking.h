#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/Board.h"
#include "server/BoardScore.h"
#include "server/Season.h"

namespace server {

// A board's ranking at one moment: its players and its rivals, best first.
class BoardRanking {
public:
    // Ranked 1, 2, ...; of equal scores the lower id goes first, so players stand before rivals.
    static std::vector<BoardScore> Rank(std::vector<BoardScore> players, const Board& board,
                                        const Season& season, std::int64_t atMs);
    static std::optional<std::uint32_t> RankOf(const std::vector<BoardScore>& ranking, std::int64_t playerId);
};

}  // namespace server
