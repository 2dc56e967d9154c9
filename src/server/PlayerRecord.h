#pragma once

#include <cstdint>
#include <string>

namespace server {

// A player as the server keeps it.
struct PlayerRecord {
    std::int64_t Id = 0;
    std::string DeviceId;
    std::string Country;
    // The league the player plays in next, 1 for the lowest.
    int LeagueLevel = 1;
    // The last profile JSON the game sent; empty until one arrived.
    std::string Profile;
};

}  // namespace server
