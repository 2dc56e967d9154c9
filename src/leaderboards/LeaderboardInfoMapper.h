#pragma once

#include "core/ObjectMapper.h"
#include "leaderboards/LeaderboardInfo.h"
#include "leaderboards/LeaderboardInfoDTO.h"

class LeaderboardInfoMapper : public ObjectMapper<LeaderboardInfoDTO, LeaderboardInfo> {
public:
    // Throws nlohmann::json::exception when "totalReward" is not a pot's JSON text.
    LeaderboardInfo Map(const LeaderboardInfoDTO& source) override;
};
