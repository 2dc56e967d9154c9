/*
 * Wraps one prepared statement: values are bound, Step moves from row to row, and the column
 * readers look at the current row. Failures while binding or stepping go to the database's Fail,
 * which throws. Parameters count from 1, columns from 0.
 */
#include "server/SqliteStatement.h"

#include <utility>

#include <sqlite3.h>

#include "server/SqliteDatabase.h"

namespace server {

SqliteStatement::SqliteStatement(SqliteDatabase& database, sqlite3_stmt* statement)
    : _database(&database), _statement(statement) {}

// Finalising null does nothing, which is what lets a moved-from statement die without harm.
SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _database(other._database), _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(_statement, index, value) != SQLITE_OK) _database->Fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    if (sqlite3_bind_double(_statement, index, value) != SQLITE_OK) _database->Fail("bind");
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not live until
// Step.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    if (sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK)
        _database->Fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::optional<std::int64_t> value) {
    if (value) return Bind(index, *value);
    if (sqlite3_bind_null(_statement, index) != SQLITE_OK) _database->Fail("bind");
    return *this;
}

// Fail never returns, so every path either answers or throws; a lock that outlasts the busy
// timeout throws as well.
bool SqliteStatement::Step() {
    const int rc = sqlite3_step(_statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    _database->Fail("step");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

// A NULL column reads as 0, so ask IsNull where the two differ in meaning.
std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(_statement, column);
}

// The text is fetched before its length, because the fetch may convert the value to UTF-8 and the
// byte count must be that of the result. NULL becomes an empty string.
std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(_statement, column)));
}

// Ask before reading the column as another type: SQLite leaves the type undefined after a
// conversion.
bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

}  // namespace server
