/*
 * Adds the avatar index to the base row and converts the public fields to and from JSON; id, rank
 * and score are not part of that JSON.
 */
#include "leaderboards/LeaderboardProfileOmbra.h"

#include <utility>

#include "leaderboards/LeaderboardJsonFields.h"

// The base version is not virtual and has one parameter less; this one hides it, so the base call
// below must be qualified.
void LeaderboardProfileOmbra::SetData(std::int64_t id, std::uint32_t rank, std::uint32_t score,
                                      std::string playerName, int playerLevel, std::string region,
                                      int profilePicture) {
    LeaderboardProfile::SetData(id, rank, score, std::move(playerName), playerLevel, std::move(region));
    this->profilePicture = profilePicture;
}

void to_json(nlohmann::ordered_json& json, const LeaderboardProfileOmbra& value) {
    // The ordered type keeps this key order; plain nlohmann::json would sort the keys and put
    // "playerLevel" first.
    json = nlohmann::ordered_json{{"playerName", value.playerName},
                                  {"playerLevel", value.playerLevel},
                                  {"region", value.region},
                                  {"profilePicture", value.profilePicture}};
}

void from_json(const nlohmann::json& json, LeaderboardProfileOmbra& value) {
    using Fields = LeaderboardJsonFields;
    Fields::Read(json, "playerName", value.playerName);
    Fields::Read(json, "playerLevel", value.playerLevel);
    Fields::Read(json, "region", value.region);
    Fields::Read(json, "profilePicture", value.profilePicture);
}
