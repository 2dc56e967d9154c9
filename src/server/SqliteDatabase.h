#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "server/SqliteStatement.h"

struct sqlite3;

namespace server {

// One SQLite connection. Every failure throws std::runtime_error with SQLite's message. A database
// opened for writing runs in WAL mode with full syncs, so a row whose transaction committed survives
// the process being killed at any moment.
class SqliteDatabase {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // ReadWrite creates the file when it is missing.
    SqliteDatabase(const std::filesystem::path& file, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Statements without parameters, such as the schema.
    void Execute(const char* sql);
    // Values are bound to ?1, ?2, ...; never built into the text.
    SqliteStatement Prepare(const char* sql);
    std::int64_t LastInsertId() const;

    [[noreturn]] void Fail(std::string_view what) const;

private:
    sqlite3* _db = nullptr;
};

}  // namespace server
