#pragma once

#include <cstdint>
#include <string>

namespace server {

// One leaderboard of a season: the world board, one regional board per country and one league board
// per league level.
struct Board {
    std::int64_t Id = 0;
    std::int64_t SeasonId = 0;
    // The game's leaderboard mode: 0 world, 1 regional, 2 league.
    int Mode = 0;
    // The league level of a league board, 0 for the others.
    int Level = 0;
    // The country of a regional board, empty for the others.
    std::string Region;
};

}  // namespace server
