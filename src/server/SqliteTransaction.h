#pragma once

namespace server {

class SqliteDatabase;

// BEGIN IMMEDIATE on creation; rolled back when it dies uncommitted.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& database);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& _database;
    bool _open = true;
};

}  // namespace server
