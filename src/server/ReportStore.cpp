/*
 * Appends each report as a new row of one SQLite table and never reads them back.
 */
#include "server/ReportStore.h"

#include "server/SqliteDatabase.h"

namespace server {

ReportStore::ReportStore(SqliteDatabase& database) : _database(database) {
    // The player_id may be NULL and refers to no other table, so a report can be kept without a
    // player or with an id the players table does not hold.
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS reports ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " received_ms INTEGER NOT NULL,"
        " endpoint TEXT NOT NULL,"
        " player_id INTEGER,"
        " fields TEXT NOT NULL)");
}

void ReportStore::Add(std::int64_t receivedMs, std::string_view endpoint,
                      std::optional<std::int64_t> playerId, std::string_view fields) {
    _database
        .Prepare("INSERT INTO reports (received_ms, endpoint, player_id, fields) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, receivedMs)
        .Bind(2, endpoint)
        .Bind(3, playerId)
        .Bind(4, fields)
        .Run();
}

}  // namespace server
