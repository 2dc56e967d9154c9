#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "leaderboards/LeaderboardProfile.h"

// The game's ranking row: the profile with its avatar index.
class LeaderboardProfileOmbra : public LeaderboardProfile {
public:
    int profilePicture = 0;

    void SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score, std::string playerName,
                 int playerLevel, std::string region, int profilePicture);
};

// The profile JSON: "playerName", "playerLevel", "region", "profilePicture", in this order.
void to_json(nlohmann::ordered_json& json, const LeaderboardProfileOmbra& value);
// Missing keys keep their defaults; anything else that does not fit throws.
void from_json(const nlohmann::json& json, LeaderboardProfileOmbra& value);
