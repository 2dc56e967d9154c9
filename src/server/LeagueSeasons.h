#pragma once

#include <cstdint>
#include <vector>

#include "server/Board.h"
#include "server/BoardScore.h"
#include "server/PlayerRecord.h"
#include "server/Season.h"

namespace server {

class GameStore;

// Seasons of the leaderboards: a season starts when a player needs boards and none runs, and every
// board of it ends together after the season's length. An ended season is settled once: each board is
// ranked, the rewarded places get their share of the pot as a league reward, and league players at or
// above the promotion rank move up a level, those at or below the relegation rank down one.
class LeagueSeasons {
public:
    LeagueSeasons(GameStore& store, std::int64_t seasonMs);

    void SettleEnded(std::int64_t nowMs);
    // The player's world, regional and league boards of the running season, joined with 0 points.
    std::vector<Board> BoardsOf(const PlayerRecord& player, std::int64_t nowMs);
    Season SeasonOf(const Board& board);
    // The board's ranking now, held at its end once its season ended.
    std::vector<BoardScore> Ranking(const Board& board, std::int64_t nowMs);

private:
    void Settle(const Season& season, std::int64_t nowMs);
    void Settle(const Board& board, const Season& season, std::int64_t nowMs);

    GameStore& _store;
    std::int64_t _seasonMs;
};

}  // namespace server
