#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "server/Board.h"
#include "server/BoardScore.h"
#include "server/Season.h"

namespace server {

class SqliteDatabase;

// The seasons, their boards and the players' scores on them.
class LeagueStore {
public:
    // Creates the tables when they are missing; the players table must exist.
    explicit LeagueStore(SqliteDatabase& database);

    // The season running at that moment, if any.
    std::optional<Season> LiveSeason(std::int64_t nowMs);
    Season CreateSeason(std::int64_t startsMs, std::int64_t endsMs);
    std::optional<Season> FindSeason(std::int64_t id);
    // Ended seasons whose results were not handed out yet, oldest first.
    std::vector<Season> UnsettledSeasons(std::int64_t nowMs);
    void MarkSettled(std::int64_t seasonId);

    Board FindOrCreateBoard(std::int64_t seasonId, int mode, int level, std::string_view region);
    std::optional<Board> FindBoard(std::int64_t id);
    std::vector<Board> BoardsOf(std::int64_t seasonId);

    // Puts the player on the board with 0 points, unless already there.
    void Join(std::int64_t boardId, std::int64_t playerId);
    // Nothing when the player is not on the board.
    std::optional<std::uint32_t> Score(std::int64_t boardId, std::int64_t playerId);
    void SetScore(std::int64_t boardId, std::int64_t playerId, std::uint32_t score);
    // The players of the board with their profiles, in no particular order.
    std::vector<BoardScore> Scores(std::int64_t boardId);

private:
    SqliteDatabase& _database;
};

}  // namespace server
