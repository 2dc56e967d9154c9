#pragma once

#include <filesystem>

#include "server/LeagueStore.h"
#include "server/PlayerStore.h"
#include "server/ReportStore.h"
#include "server/RewardStore.h"
#include "server/SqliteDatabase.h"

namespace server {

// The server's database file and its tables, created on first open.
class GameStore {
public:
    explicit GameStore(const std::filesystem::path& file);

    SqliteDatabase& Database() { return _database; }
    PlayerStore& Players() { return _players; }
    LeagueStore& Leagues() { return _leagues; }
    RewardStore& Rewards() { return _rewards; }
    ReportStore& Reports() { return _reports; }

private:
    SqliteDatabase _database;
    // In this order: later tables refer to earlier ones.
    PlayerStore _players{_database};
    LeagueStore _leagues{_database};
    RewardStore _rewards{_database};
    ReportStore _reports{_database};
};

}  // namespace server
