/*
 * Converts the server's record into the game's own form, turning the millisecond timestamp into a
 * DateTime and the pot's JSON text into a TotalReward; the other fields carry over directly.
 */
#include "leaderboards/LeaderboardInfoMapper.h"

#include <nlohmann/json.hpp>

#include "core/DateTimeExtensions.h"

LeaderboardInfo LeaderboardInfoMapper::Map(const LeaderboardInfoDTO& source) {
    LeaderboardInfo info;
    info.Id = source.Id();
    info.ExpiresOn = DateTimeExtensions::FromUnixTimestamp(source.ExpiresOn());
    info.Level = source.Level();
    info.GameId = source.GameId();
    info.Mode = static_cast<int>(source.Mode());
    info.Region = source.Region();
    // Empty text is not valid JSON and would make parse throw, so a record without a pot keeps the
    // default reward.
    if (!source.TotalReward().empty())
        info.TotalReward = nlohmann::json::parse(source.TotalReward()).get<::TotalReward>();
    info.RewardedPlayerCount = source.RewardedPlayerCount();
    info.PromotionRank = source.PromotionRank();
    info.RelegationRank = source.RelegationRank();
    return info;
}
