#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One leaderboard as the server sends it.
class LeaderboardInfoDTO {
public:
    std::int32_t Id() const { return _id; }
    // Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t ExpiresOn() const { return _expiresOn; }
    std::uint32_t Level() const { return _level; }
    std::uint32_t GameId() const { return _gameId; }
    std::uint32_t Mode() const { return _mode; }
    const std::string& Region() const { return _region; }
    // JSON text: {"soft": coins}.
    const std::string& TotalReward() const { return _totalReward; }
    std::int32_t RewardedPlayerCount() const { return _rewardedPlayerCount; }
    std::int32_t PromotionRank() const { return _promotionRank; }
    std::int32_t RelegationRank() const { return _relegationRank; }

    // Missing keys keep their defaults; anything else that does not fit throws.
    friend void from_json(const nlohmann::json& json, LeaderboardInfoDTO& value);

private:
    std::int32_t _id = 0;
    std::int64_t _expiresOn = 0;
    std::uint32_t _level = 0;
    std::uint32_t _gameId = 0;
    std::uint32_t _mode = 0;
    std::string _region;
    std::string _totalReward;
    std::int32_t _rewardedPlayerCount = 0;
    std::int32_t _promotionRank = 0;
    std::int32_t _relegationRank = 0;
};
