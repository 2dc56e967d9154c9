#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/rewards/RewardDTO.h"

namespace server {

class SqliteDatabase;

// League rewards granted to players, each handed out in exactly one answer.
class RewardStore {
public:
    // Creates the table when it is missing; the players and boards tables must exist.
    explicit RewardStore(SqliteDatabase& database);

    // content is the reward's JSON text; the reward's id is its source id.
    void Grant(std::int64_t playerId, std::int64_t boardId, std::string_view content, std::int64_t nowMs);
    // The player's rewards not handed out yet, oldest first, marked as handed out.
    std::vector<RewardDTO> TakePending(std::int64_t playerId, std::int64_t nowMs);

private:
    SqliteDatabase& _database;
};

}  // namespace server
