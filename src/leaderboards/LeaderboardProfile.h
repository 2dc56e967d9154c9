#pragma once

#include <cstdint>
#include <string>

// One ranking row. Id, rank and score come from the server's row; the public fields travel as the
// player's profile JSON.
class LeaderboardProfile {
public:
    virtual ~LeaderboardProfile() = default;

    std::string playerName;
    int playerLevel = 0;
    std::string region;

    std::int64_t PlayerId() const { return playerId; }
    std::uint32_t Rank() const { return rank; }
    std::uint32_t Score() const { return score; }
    int PlayerLevel() const { return playerLevel; }

    // The row's id is OstGm::PlayerId.
    bool IsPlayer() const;
    void SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score, std::string playerName,
                 int playerLevel, std::string region);

protected:
    std::int64_t playerId = 0;
    std::uint32_t rank = 0;
    std::uint32_t score = 0;

private:
    // The local ranking moves scores and ranks between rows.
    friend class LeaderboardSort;
    friend class KorLeaderboardController;
};
