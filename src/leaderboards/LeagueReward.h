#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "economy/rewards/CustomRewardBase.h"

// The coins of a finished league: {"mode": ..., "rank": ..., "soft": ...}.
class LeagueReward : public CustomRewardBase {
public:
    LeagueReward() = default;
    LeagueReward(std::int32_t mode, std::int32_t rank, float softCurrency)
        : _mode(mode), _rank(rank), _soft(softCurrency) {}

    std::int32_t Mode() const { return _mode; }
    std::int32_t Rank() const { return _rank; }
    float Coin() const { return _soft; }
    void SetCoin(float coin) { _soft = coin; }

    // One pair: ("SoftCurrency", coins).
    std::vector<std::pair<std::string, float>> Enumerate() const override;
    // {"Item1":mode,"Item2":rank}: league rewards merge when mode and rank are equal.
    std::string GetDescriptor() const override;
    // Coins above 0 and a known leaderboard mode.
    bool Validate() const override;
    // Adds the other league reward's coins.
    void Merge(const CustomRewardBase& similarReward) override;
    nlohmann::ordered_json ToJson() const override;

    // Missing keys keep their defaults; throws nlohmann::json::exception for malformed text.
    static LeagueReward FromJsonText(const std::string& text);

private:
    std::int32_t _mode = 0;
    std::int32_t _rank = 0;
    float _soft = 0.0f;
};
