/*
 * Fills the record from JSON one key at a time. The target is not reset first, so a missing or
 * null key leaves whatever the member held.
 */
#include "leaderboards/LeaderboardInfoDTO.h"

#include "leaderboards/LeaderboardJsonFields.h"

void from_json(const nlohmann::json& json, LeaderboardInfoDTO& value) {
    using Fields = LeaderboardJsonFields;
    Fields::Read(json, "id", value._id);
    Fields::Read(json, "expiresOn", value._expiresOn);
    Fields::Read(json, "level", value._level);
    Fields::Read(json, "gameId", value._gameId);
    Fields::Read(json, "mode", value._mode);
    Fields::Read(json, "region", value._region);
    // The pot is JSON text inside a string and is parsed later by LeaderboardInfoMapper; a nested
    // object here would throw.
    Fields::Read(json, "totalReward", value._totalReward);
    Fields::Read(json, "rewardedPlayerCount", value._rewardedPlayerCount);
    Fields::Read(json, "promotionRank", value._promotionRank);
    Fields::Read(json, "relegationRank", value._relegationRank);
}
