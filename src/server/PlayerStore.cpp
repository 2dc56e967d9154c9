/*
 * Reads and writes the players table, turning rows into PlayerRecord copies that do not follow
 * later updates. A player is looked up by device id or id, created once per device, and then
 * changed one aspect at a time by the update methods, which do nothing for an unknown id.
 */
#include "server/PlayerStore.h"

#include "server/SqliteDatabase.h"

namespace server {
namespace {

// Columns are read by position; both lookups must select the same five in this order.
PlayerRecord ReadPlayer(const SqliteStatement& row) {
    return PlayerRecord{row.Integer(0), row.Text(1), row.Text(2), static_cast<int>(row.Integer(3)),
                        row.Text(4)};
}

}  // namespace

PlayerStore::PlayerStore(SqliteDatabase& database) : _database(database) {
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS players ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " device_id TEXT NOT NULL UNIQUE,"
        " country TEXT NOT NULL,"
        " league_level INTEGER NOT NULL DEFAULT 1,"
        " profile TEXT NOT NULL DEFAULT '',"
        " created_ms INTEGER NOT NULL,"
        " last_seen_ms INTEGER NOT NULL)");
}

std::optional<PlayerRecord> PlayerStore::FindByDevice(std::string_view deviceId) {
    SqliteStatement query = _database.Prepare(
        "SELECT id, device_id, country, league_level, profile FROM players WHERE device_id = ?1");
    return query.Bind(1, deviceId).First(ReadPlayer);
}

std::optional<PlayerRecord> PlayerStore::Find(std::int64_t id) {
    SqliteStatement query =
        _database.Prepare("SELECT id, device_id, country, league_level, profile FROM players WHERE id = ?1");
    return query.Bind(1, id).First(ReadPlayer);
}

// A device id already in the table breaks its UNIQUE rule, so callers look the device up first.
PlayerRecord PlayerStore::Create(std::string_view deviceId, std::string_view country, std::int64_t nowMs) {
    _database
        .Prepare("INSERT INTO players (device_id, country, created_ms, last_seen_ms) VALUES (?1, ?2, ?3, ?3)")
        .Bind(1, deviceId)
        .Bind(2, country)
        .Bind(3, nowMs)
        .Run();
    // Level 1 and the empty profile repeat the column defaults instead of reading the row back, so
    // a changed default must be changed here too.
    return PlayerRecord{_database.LastInsertId(), std::string(deviceId), std::string(country), 1, {}};
}

// The country is overwritten on each call, and it decides which regional board the player joins
// next.
void PlayerStore::Seen(std::int64_t id, std::string_view country, std::int64_t nowMs) {
    _database.Prepare("UPDATE players SET country = ?2, last_seen_ms = ?3 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, country)
        .Bind(3, nowMs)
        .Run();
}

void PlayerStore::SetProfile(std::int64_t id, std::string_view profile) {
    _database.Prepare("UPDATE players SET profile = ?2 WHERE id = ?1").Bind(1, id).Bind(2, profile).Run();
}

// The level is stored as given; LeagueSeasons keeps it between 1 and the top level before calling.
void PlayerStore::SetLeagueLevel(std::int64_t id, int level) {
    _database.Prepare("UPDATE players SET league_level = ?2 WHERE id = ?1").Bind(1, id).Bind(2, level).Run();
}

}  // namespace server
