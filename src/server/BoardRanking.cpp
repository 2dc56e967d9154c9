/*
 * Merges a board's rivals into the given players, sorts everyone together and numbers the rows, so
 * that a rank can later be looked up by player id in the finished list.
 */
#include "server/BoardRanking.h"

#include <algorithm>
#include <iterator>

#include "server/RivalRoster.h"

namespace server {

std::vector<BoardScore> BoardRanking::Rank(std::vector<BoardScore> players, const Board& board,
                                           const Season& season, std::int64_t atMs) {
    std::vector<BoardScore> rivals = RivalRoster::Rivals(board, season, atMs);
    players.insert(players.end(), std::make_move_iterator(rivals.begin()),
                   std::make_move_iterator(rivals.end()));
    // std::sort keeps no order between equals, so the id settles ties: scores 50 (id 7), 80 (id 9)
    // and 50 (id 3) come out as ids 9, 3, 7 with ranks 1, 2, 3.
    std::sort(players.begin(), players.end(), [](const BoardScore& a, const BoardScore& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.PlayerId < b.PlayerId;
    });
    for (std::size_t i = 0; i < players.size(); ++i) players[i].Rank = static_cast<std::uint32_t>(i + 1);
    return players;
}

std::optional<std::uint32_t> BoardRanking::RankOf(const std::vector<BoardScore>& ranking,
                                                  std::int64_t playerId) {
    const auto found = std::find_if(ranking.begin(), ranking.end(),
                                    [playerId](const BoardScore& row) { return row.PlayerId == playerId; });
    if (found == ranking.end()) return std::nullopt;
    return found->Rank;
}

}  // namespace server
