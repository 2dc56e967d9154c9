/*
 * Keeps seasons, boards and scores in three SQLite tables and turns their rows into structs. The
 * ids chain them: a season's id leads to its boards, and a board's id to the scores on it. A
 * player has to be joined to a board before a score can be set there, since setting only updates
 * an existing row.
 */
#include "server/LeagueStore.h"

#include "server/SqliteDatabase.h"

namespace server {
namespace {

// Columns are read by position, so a query that uses this must select id, starts_ms and ends_ms in
// that order.
Season ReadSeason(const SqliteStatement& row) {
    return Season{row.Integer(0), row.Integer(1), row.Integer(2)};
}

// Expects id, season_id, mode, level and region in that order.
Board ReadBoard(const SqliteStatement& row) {
    return Board{row.Integer(0), row.Integer(1), static_cast<int>(row.Integer(2)),
                 static_cast<int>(row.Integer(3)), row.Text(4)};
}

}  // namespace

LeagueStore::LeagueStore(SqliteDatabase& database) : _database(database) {
    // The UNIQUE key on boards is what FindOrCreateBoard relies on to avoid duplicates. The scores
    // table is stored by its primary key, board first, so the rows of one board lie together.
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS seasons ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " starts_ms INTEGER NOT NULL,"
        " ends_ms INTEGER NOT NULL,"
        " settled INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS boards ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " season_id INTEGER NOT NULL REFERENCES seasons (id),"
        " mode INTEGER NOT NULL,"
        " level INTEGER NOT NULL,"
        " region TEXT NOT NULL,"
        " UNIQUE (season_id, mode, level, region));"
        "CREATE TABLE IF NOT EXISTS scores ("
        " board_id INTEGER NOT NULL REFERENCES boards (id),"
        " player_id INTEGER NOT NULL REFERENCES players (id),"
        " score INTEGER NOT NULL DEFAULT 0,"
        " PRIMARY KEY (board_id, player_id)) WITHOUT ROWID");
}

// The start is included and the end is not: a season from 1000 to 2000 is live at 1999 and ended
// at 2000. UnsettledSeasons uses the same border, so no moment counts as both. If seasons overlap,
// the newest wins.
std::optional<Season> LeagueStore::LiveSeason(std::int64_t nowMs) {
    SqliteStatement query = _database.Prepare(
        "SELECT id, starts_ms, ends_ms FROM seasons WHERE starts_ms <= ?1 AND ?1 < ends_ms "
        "ORDER BY id DESC LIMIT 1");
    return query.Bind(1, nowMs).First(ReadSeason);
}

Season LeagueStore::CreateSeason(std::int64_t startsMs, std::int64_t endsMs) {
    _database.Prepare("INSERT INTO seasons (starts_ms, ends_ms) VALUES (?1, ?2)")
        .Bind(1, startsMs)
        .Bind(2, endsMs)
        .Run();
    // The id has to be read before another insert takes place, or it would belong to a different
    // row.
    return Season{_database.LastInsertId(), startsMs, endsMs};
}

std::optional<Season> LeagueStore::FindSeason(std::int64_t id) {
    SqliteStatement query = _database.Prepare("SELECT id, starts_ms, ends_ms FROM seasons WHERE id = ?1");
    return query.Bind(1, id).First(ReadSeason);
}

// Returns every ended season still unmarked, so seasons that ended while nothing was settling are
// picked up later.
std::vector<Season> LeagueStore::UnsettledSeasons(std::int64_t nowMs) {
    SqliteStatement query = _database.Prepare(
        "SELECT id, starts_ms, ends_ms FROM seasons WHERE settled = 0 AND ends_ms <= ?1 ORDER BY id");
    return query.Bind(1, nowMs).All(ReadSeason);
}

// An unknown id changes no row and raises no error here.
void LeagueStore::MarkSettled(std::int64_t seasonId) {
    _database.Prepare("UPDATE seasons SET settled = 1 WHERE id = ?1").Bind(1, seasonId).Run();
}

// The insert is skipped when the unique key already exists, and the select then finds the row in
// both cases. The last insert id would not do instead, because a skipped insert does not set it.
Board LeagueStore::FindOrCreateBoard(std::int64_t seasonId, int mode, int level, std::string_view region) {
    _database.Prepare("INSERT OR IGNORE INTO boards (season_id, mode, level, region) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, seasonId)
        .Bind(2, mode)
        .Bind(3, level)
        .Bind(4, region)
        .Run();
    SqliteStatement query = _database.Prepare(
        "SELECT id, season_id, mode, level, region FROM boards "
        "WHERE season_id = ?1 AND mode = ?2 AND level = ?3 AND region = ?4");
    const std::optional<Board> board =
        query.Bind(1, seasonId).Bind(2, mode).Bind(3, level).Bind(4, region).First(ReadBoard);
    // OR IGNORE also skips a row that breaks a NOT NULL rule without reporting it, so the result
    // is checked before it is dereferenced.
    if (!board) _database.Fail("a board was not created");
    return *board;
}

std::optional<Board> LeagueStore::FindBoard(std::int64_t id) {
    SqliteStatement query =
        _database.Prepare("SELECT id, season_id, mode, level, region FROM boards WHERE id = ?1");
    return query.Bind(1, id).First(ReadBoard);
}

std::vector<Board> LeagueStore::BoardsOf(std::int64_t seasonId) {
    SqliteStatement query = _database.Prepare(
        "SELECT id, season_id, mode, level, region FROM boards WHERE season_id = ?1 ORDER BY id");
    return query.Bind(1, seasonId).All(ReadBoard);
}

// The primary key of board and player turns a second join into a no-op: a score of 700 stays 700.
// The starting 0 comes from the column's default.
void LeagueStore::Join(std::int64_t boardId, std::int64_t playerId) {
    _database.Prepare("INSERT OR IGNORE INTO scores (board_id, player_id) VALUES (?1, ?2)")
        .Bind(1, boardId)
        .Bind(2, playerId)
        .Run();
}

// The column holds 64-bit integers, but SetScore writes only 32-bit unsigned values, so the cast
// back loses nothing.
std::optional<std::uint32_t> LeagueStore::Score(std::int64_t boardId, std::int64_t playerId) {
    SqliteStatement query =
        _database.Prepare("SELECT score FROM scores WHERE board_id = ?1 AND player_id = ?2");
    return query.Bind(1, boardId).Bind(2, playerId).First([](const SqliteStatement& row) {
        return static_cast<std::uint32_t>(row.Integer(0));
    });
}

// Replaces the score, even with a lower one. For a player who has not joined the board no row
// matches and nothing is stored.
void LeagueStore::SetScore(std::int64_t boardId, std::int64_t playerId, std::uint32_t score) {
    _database.Prepare("UPDATE scores SET score = ?3 WHERE board_id = ?1 AND player_id = ?2")
        .Bind(1, boardId)
        .Bind(2, playerId)
        .Bind(3, static_cast<std::int64_t>(score))
        .Run();
}

// The inner join supplies each profile and leaves out a score whose player has no row. The lambda
// reads the columns by position, so both must change together.
std::vector<BoardScore> LeagueStore::Scores(std::int64_t boardId) {
    SqliteStatement query = _database.Prepare(
        "SELECT scores.player_id, scores.score, players.profile FROM scores "
        "JOIN players ON players.id = scores.player_id WHERE scores.board_id = ?1");
    return query.Bind(1, boardId).All([](const SqliteStatement& row) {
        return BoardScore{row.Integer(0), static_cast<std::uint32_t>(row.Integer(1)), row.Text(2)};
    });
}

}  // namespace server
