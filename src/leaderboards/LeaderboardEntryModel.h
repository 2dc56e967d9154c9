#pragma once

#include <cstdint>
#include <string>

// One row of the view data of a leaderboard screen. The game's rows are LeaderboardEntryModelOmbra.
struct LeaderboardEntryModel {
    virtual ~LeaderboardEntryModel() = default;

    std::int64_t PlayerId = 0;
    std::string PlayerName;
    std::uint32_t PlayerRank = 0;
    float PlayerScore = 0.0f;
    std::string PlayerRegion;
};
