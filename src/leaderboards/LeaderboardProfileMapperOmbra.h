#pragma once

#include <optional>
#include <string>

#include "core/ObjectMapper.h"
#include "leaderboards/LeaderboardProfileOmbra.h"

// Reads a profile JSON text: none for an empty text; nlohmann::json::exception for one that is
// not a profile.
class LeaderboardProfileMapperOmbra
    : public ObjectMapper<std::string, std::optional<LeaderboardProfileOmbra>> {
public:
    std::optional<LeaderboardProfileOmbra> Map(const std::string& source) override;
    std::optional<LeaderboardProfileOmbra> MapPlayerData(const std::string& source) { return Map(source); }
};
