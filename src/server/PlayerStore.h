#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/PlayerRecord.h"

namespace server {

class SqliteDatabase;

// The players table: one player per device id.
class PlayerStore {
public:
    // Creates the table when it is missing.
    explicit PlayerStore(SqliteDatabase& database);

    std::optional<PlayerRecord> FindByDevice(std::string_view deviceId);
    std::optional<PlayerRecord> Find(std::int64_t id);
    PlayerRecord Create(std::string_view deviceId, std::string_view country, std::int64_t nowMs);
    void Seen(std::int64_t id, std::string_view country, std::int64_t nowMs);
    void SetProfile(std::int64_t id, std::string_view profile);
    void SetLeagueLevel(std::int64_t id, int level);

private:
    SqliteDatabase& _database;
};

}  // namespace server
