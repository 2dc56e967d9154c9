/*
 * Opens the database read-write before the stores that use it are built.
 */
#include "server/GameStore.h"

namespace server {

GameStore::GameStore(const std::filesystem::path& file) : _database(file, SqliteDatabase::Mode::ReadWrite) {}

}  // namespace server
