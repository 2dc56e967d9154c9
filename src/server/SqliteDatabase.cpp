/*
 * Opens and configures one SQLite connection and turns its result codes into exceptions.
 * Statements from Prepare point back to this object and report their failures through Fail, so the
 * database must outlive them; SQLite also refuses to close a connection that still has unfinalised
 * statements.
 */
#include "server/SqliteDatabase.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
    const int flags =
        mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(file.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle that holds the message, so the text is copied
        // before the close.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw std::runtime_error(fmt::format("cannot open the database \"{}\": {}", file.string(), message));
    }
    try {
        sqlite3_busy_timeout(_db, 5000);
        if (mode == Mode::ReadWrite) {
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = FULL");
        }
        Execute("PRAGMA foreign_keys = ON");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(_db);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(_db);
}

void SqliteDatabase::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) == SQLITE_OK) return;
    const std::string message = error ? error : sqlite3_errmsg(_db);
    sqlite3_free(error);
    throw std::runtime_error(fmt::format("database error: {}", message));
}

SqliteStatement SqliteDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("prepare");
    return SqliteStatement(*this, statement);
}

std::int64_t SqliteDatabase::LastInsertId() const {
    return sqlite3_last_insert_rowid(_db);
}

// Reads the connection's latest error, so call it straight after the failing call.
void SqliteDatabase::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("database error ({}): {}", what, sqlite3_errmsg(_db)));
}

}  // namespace server
