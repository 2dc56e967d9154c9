#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardInfoDTO.h"
#include "leaderboards/LeaderboardMappers.h"
#include "leaderboards/LeaderboardProfileOmbra.h"

namespace test {

// One leaderboard as the controller would hold it after the server's answers.
struct BoardSpec {
    int id = 1;
    int mode = 2;
    unsigned level = 3;
    int promotionRank = 3;
    int relegationRank = 7;
    int rows = 10;
    // The row of the player (the game manager's id before its login, 0); -1 for none.
    int playerAt = 4;
    // A leaderboard never ranked shows no rows.
    bool ranked = true;
};

// Sets the controller's leaderboards up without a server: the collection from infos ending in a
// week, then each one's ranking of rivals with falling scores.
inline void Feed(LeaderboardControllerOmbra& controller, const std::vector<BoardSpec>& boards) {
    LeaderboardMappers::Register();
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::UtcNow().time_since_epoch())
            .count();
    std::vector<LeaderboardInfoDTO> infos;
    for (const BoardSpec& board : boards)
        infos.push_back(nlohmann::json{{"id", board.id},
                                       {"mode", board.mode},
                                       {"level", board.level},
                                       {"expiresOn", now + 7LL * 24 * 3600 * 1000},
                                       {"totalReward", R"({"soft":1000})"},
                                       {"rewardedPlayerCount", 3},
                                       {"promotionRank", board.promotionRank},
                                       {"relegationRank", board.relegationRank}}
                            .get<LeaderboardInfoDTO>());
    controller.SetLeaderboardCollection(infos);
    for (const BoardSpec& board : boards) {
        if (!board.ranked) continue;
        LeaderboardRankingData data;
        data.Id = board.id;
        for (int i = 0; i < board.rows; ++i) {
            auto row = std::make_shared<LeaderboardProfileOmbra>();
            const std::int64_t id = i == board.playerAt ? 0 : 1000 + board.id * 100 + i;
            row->SetData(id, static_cast<std::uint32_t>(i + 1),
                         static_cast<std::uint32_t>((board.rows - i) * 10), "Rival" + std::to_string(i + 1),
                         0, "GB", i % 12);
            data.Players.push_back(std::move(row));
        }
        controller.GetLeaderboard(board.id)->UpdateRanking(std::move(data));
    }
}

}  // namespace test
