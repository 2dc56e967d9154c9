#pragma once

#include <cstdint>
#include <string>

namespace server {

// One player's score on a board, with the profile JSON its ranking row carries.
struct BoardScore {
    std::int64_t PlayerId = 0;
    std::uint32_t Score = 0;
    std::string Profile;
    // Filled when the board is ranked; 1 for the first.
    std::uint32_t Rank = 0;
};

}  // namespace server
