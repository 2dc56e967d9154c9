#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

class SqliteDatabase;

// What the game reported: one row per accepted game-manager request, its fields as JSON.
class ReportStore {
public:
    // Creates the table when it is missing.
    explicit ReportStore(SqliteDatabase& database);

    void Add(std::int64_t receivedMs, std::string_view endpoint, std::optional<std::int64_t> playerId,
             std::string_view fields);

private:
    SqliteDatabase& _database;
};

}  // namespace server
