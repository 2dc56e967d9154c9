/*
 * Declares the opposite direction to the profile mapper.
 */
#pragma once

#include <string>

#include "core/ObjectMapper.h"
#include "leaderboards/LeaderboardProfileOmbra.h"

// Writes the profile JSON text, compact.
class LeaderboardProfileUnmapperOmbra : public ObjectMapper<LeaderboardProfileOmbra, std::string> {
public:
    std::string Map(const LeaderboardProfileOmbra& source) override;
    // Goes through the virtual Map, so overriding that changes both calls.
    std::string MapPlayerData(const LeaderboardProfileOmbra& source) { return Map(source); }
};
