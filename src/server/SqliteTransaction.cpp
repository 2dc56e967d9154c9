#include "server/SqliteTransaction.h"

#include <exception>

#include "server/SqliteDatabase.h"

namespace server {

SqliteTransaction::SqliteTransaction(SqliteDatabase& database) : _database(database) {
    _database.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    if (!_open) return;
    try {
        _database.Execute("ROLLBACK");
    } catch (const std::exception&) {
        // A failed statement may have ended the transaction already.
    }
}

void SqliteTransaction::Commit() {
    _database.Execute("COMMIT");
    _open = false;
}

}  // namespace server
