/*
 * Turns boards, rankings and rewards into JSON, using ordered_json so that keys keep the order
 * written here. Info and Ranking return JSON values that a caller can collect or extend. InfosText
 * and RewardsText return finished text instead, because the refresh answer carries those arrays as
 * strings.
 */
#include "server/LeaderboardAnswers.h"

#include "server/LeagueRules.h"

namespace server {

nlohmann::ordered_json LeaderboardAnswers::Info(const Board& board, const Season& season, int gameId) {
    // The reward object is dumped first, so totalReward goes out as a string: 500 coins give the
    // text {"soft":500}.
    return {{"id", board.Id},
            {"expiresOn", season.EndsMs},
            {"level", board.Level},
            {"gameId", gameId},
            {"mode", board.Mode},
            {"region", board.Region},
            {"totalReward", nlohmann::ordered_json{{"soft", LeagueRules::TotalReward(board)}}.dump()},
            {"rewardedPlayerCount", LeagueRules::kRewardedPlayerCount},
            {"promotionRank", LeagueRules::PromotionRank(board)},
            {"relegationRank", LeagueRules::RelegationRank(board)}};
}

std::string LeaderboardAnswers::InfosText(const std::vector<nlohmann::ordered_json>& infos) {
    return nlohmann::ordered_json(infos).dump();
}

nlohmann::ordered_json LeaderboardAnswers::Ranking(const Board& board,
                                                   const std::vector<BoardScore>& ranking) {
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const BoardScore& row : ranking) {
        // Profile is added as a string, so playerData carries its JSON as text, not as a nested
        // object.
        players.push_back({{"playerId", row.PlayerId},
                           {"rank", row.Rank},
                           {"score", row.Score},
                           {"playerData", row.Profile}});
    }
    return {{"leaderboardId", board.Id}, {"players", std::move(players)}};
}

std::string LeaderboardAnswers::RewardsText(const std::vector<RewardDTO>& rewards) {
    // Starting from array() makes an empty list come out as "[]"; a default-made value would give
    // "null".
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const RewardDTO& reward : rewards) array.push_back(reward);
    return array.dump();
}

}  // namespace server
