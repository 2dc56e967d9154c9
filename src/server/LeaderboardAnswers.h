#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/rewards/RewardDTO.h"
#include "server/Board.h"
#include "server/BoardScore.h"
#include "server/Season.h"

namespace server {

// The leaderboard records the game reads, as the server writes them.
class LeaderboardAnswers {
public:
    // One leaderboard info; "totalReward" is a text holding {"soft": coins}.
    static nlohmann::ordered_json Info(const Board& board, const Season& season, int gameId);
    // The text of a JSON array of infos, as the login and refresh answers carry it.
    static std::string InfosText(const std::vector<nlohmann::ordered_json>& infos);
    // {"leaderboardId", "players": [{"playerId", "rank", "score", "playerData"}]}.
    static nlohmann::ordered_json Ranking(const Board& board, const std::vector<BoardScore>& ranking);
    // The text of a JSON array of reward records.
    static std::string RewardsText(const std::vector<RewardDTO>& rewards);
};

}  // namespace server
