/*
 * Stores granted rewards and hands the pending ones out. A row starts undelivered when Grant
 * inserts it, and TakePending returns such rows and then stamps them, so the next call passes them
 * over. Rows are kept after delivery.
 */
#include "server/RewardStore.h"

#include <string>

#include "economy/rewards/RewardSourceType.h"
#include "server/SqliteDatabase.h"

namespace server {

RewardStore::RewardStore(SqliteDatabase& database) : _database(database) {
    // A NULL in delivered_ms means the reward is still pending; Grant leaves the column out to get
    // it.
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS rewards ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " player_id INTEGER NOT NULL REFERENCES players (id),"
        " board_id INTEGER NOT NULL REFERENCES boards (id),"
        " content TEXT NOT NULL,"
        " granted_ms INTEGER NOT NULL,"
        " delivered_ms INTEGER)");
}

void RewardStore::Grant(std::int64_t playerId, std::int64_t boardId, std::string_view content,
                        std::int64_t nowMs) {
    _database
        .Prepare("INSERT INTO rewards (player_id, board_id, content, granted_ms) VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, playerId)
        .Bind(2, boardId)
        .Bind(3, content)
        .Bind(4, nowMs)
        .Run();
}

std::vector<RewardDTO> RewardStore::TakePending(std::int64_t playerId, std::int64_t nowMs) {
    // The rows are read before the update, which would otherwise leave none to find. Both
    // statements use the same condition, and a grant between them would be stamped without being
    // returned.
    SqliteStatement query = _database.Prepare(
        "SELECT id, content FROM rewards WHERE player_id = ?1 AND delivered_ms IS NULL ORDER BY id");
    const std::vector<RewardDTO> rewards = query.Bind(1, playerId).All([](const SqliteStatement& row) {
        return RewardDTO(RewardSourceType::Leaderboard, static_cast<std::int32_t>(row.Integer(0)),
                         row.Text(1));
    });
    _database.Prepare("UPDATE rewards SET delivered_ms = ?2 WHERE player_id = ?1 AND delivered_ms IS NULL")
        .Bind(1, playerId)
        .Bind(2, nowMs)
        .Run();
    return rewards;
}

}  // namespace server
