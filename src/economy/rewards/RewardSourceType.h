#pragma once

#include <cstdint>

// Who granted a server reward.
class RewardSourceType {
public:
    static constexpr std::int32_t Leaderboard = 1;
};
