/*
 * Fills a ranking row in one call and recognizes the local player's row by its id.
 */
#include "leaderboards/LeaderboardProfile.h"

#include <utility>

#include "services/OstGm.h"

bool LeaderboardProfile::IsPlayer() const {
    return playerId == OstGm::PlayerId();
}

void LeaderboardProfile::SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score,
                                 std::string playerName, int playerLevel, std::string region) {
    playerId = id;
    // The parameter hides the field of the same name, so this-> is needed.
    this->rank = rank;
    this->score = score;
    this->playerName = std::move(playerName);
    this->playerLevel = playerLevel;
    this->region = std::move(region);
}
