/*
 * Writes a database as plain text in four sections, each with a heading and its own query stepped
 * row by row straight to the stream. The connection is read-only and no transaction spans the
 * sections, so with a server writing meanwhile a later section can hold newer rows than an earlier
 * one. Columns are read by position: a change to a SELECT list must be matched in the indexes
 * below it.
 */
#include "server/StoreDump.h"

#include <ostream>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "server/SqliteDatabase.h"

namespace server {
namespace {

// Whole seconds only, the rest is cut off: 61500 ms becomes 61 s and prints as "1970-01-01
// 00:01:01 UTC".
std::string Time(std::int64_t ms) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(static_cast<std::time_t>(ms / 1000)));
}

// Names the number kept in boards.mode. An unlisted number still prints, so one odd row does not
// end the dump.
const char* ModeName(std::int64_t mode) {
    switch (mode) {
        case 0:
            return "world";
        case 1:
            return "regional";
        case 2:
            return "league";
        default:
            return "unknown";
    }
}

void Players(SqliteDatabase& database, std::ostream& out) {
    out << "Players\n";
    SqliteStatement rows = database.Prepare(
        "SELECT id, device_id, country, league_level, profile, created_ms, last_seen_ms FROM players ORDER "
        "BY id");
    while (rows.Step()) {
        out << fmt::format(
            "  player {}  device {}  country {}  league level {}  first seen {}  last seen {}\n",
            rows.Integer(0), rows.Text(1), rows.Text(2), rows.Integer(3), Time(rows.Integer(5)),
            Time(rows.Integer(6)));
        // The profile is column 4 of the query but gets a line of its own, after the times from
        // columns 5 and 6.
        out << fmt::format("    profile {}\n", rows.Text(4));
    }
}

void Boards(SqliteDatabase& database, std::ostream& out) {
    out << "Leaderboards\n";
    // The inner join gives each board together with its season; a board whose season row is
    // missing would not be listed.
    SqliteStatement boards = database.Prepare(
        "SELECT boards.id, boards.mode, boards.level, boards.region, seasons.id, seasons.starts_ms, "
        "seasons.ends_ms, seasons.settled FROM boards JOIN seasons ON seasons.id = boards.season_id "
        "ORDER BY boards.id");
    while (boards.Step()) {
        out << fmt::format("  board {}  {}", boards.Integer(0), ModeName(boards.Integer(1)));
        // Level 0 and an empty region are left out. Board 7 with mode 2, level 3 and no region
        // starts its line with "board 7  league level 3".
        if (boards.Integer(2) > 0) out << fmt::format(" level {}", boards.Integer(2));
        if (!boards.Text(3).empty()) out << fmt::format(" {}", boards.Text(3));
        out << fmt::format("  season {} from {} to {}{}\n", boards.Integer(4), Time(boards.Integer(5)),
                           Time(boards.Integer(6)), boards.Integer(7) != 0 ? " (ended, settled)" : "");
        // A second statement on the same connection, prepared for each board while the outer one
        // stays on its row. Equal scores are listed by ascending player id, which keeps the output
        // stable.
        SqliteStatement scores = database.Prepare(
            "SELECT player_id, score FROM scores WHERE board_id = ?1 ORDER BY score DESC, player_id");
        scores.Bind(1, boards.Integer(0));
        while (scores.Step())
            out << fmt::format("    player {}  score {}\n", scores.Integer(0), scores.Integer(1));
    }
}

void Rewards(SqliteDatabase& database, std::ostream& out) {
    out << "League rewards\n";
    SqliteStatement rows = database.Prepare(
        "SELECT id, player_id, board_id, content, granted_ms, delivered_ms FROM rewards ORDER BY id");
    while (rows.Step()) {
        // A NULL delivery time marks a reward not yet handed out, so it is tested first; read as
        // an integer it would print as 1970.
        const std::string handedOut = rows.IsNull(5) ? "pending" : "handed out " + Time(rows.Integer(5));
        out << fmt::format("  reward {}  player {}  board {}  {}  granted {}  {}\n", rows.Integer(0),
                           rows.Integer(1), rows.Integer(2), rows.Text(3), Time(rows.Integer(4)), handedOut);
    }
}

void Reports(SqliteDatabase& database, std::ostream& out) {
    out << "Received reports\n";
    SqliteStatement rows =
        database.Prepare("SELECT received_ms, endpoint, player_id, fields FROM reports ORDER BY id");
    while (rows.Step()) {
        // A report can be stored without a player; the piece is then empty and the line simply
        // closes up.
        const std::string player = rows.IsNull(2) ? "" : fmt::format("  player {}", rows.Integer(2));
        out << fmt::format("  {}  {}{}  {}\n", Time(rows.Integer(0)), rows.Text(1), player, rows.Text(3));
    }
}

}  // namespace

void StoreDump::Print(const std::filesystem::path& file, std::ostream& out) {
    // Tested before opening, so that a wrong path gets this plain message and not SQLite's general
    // one.
    if (!std::filesystem::exists(file))
        throw std::runtime_error(fmt::format("there is no database at \"{}\"", file.string()));
    SqliteDatabase database(file, SqliteDatabase::Mode::ReadOnly);
    Players(database, out);
    Boards(database, out);
    Rewards(database, out);
    Reports(database, out);
}

}  // namespace server
