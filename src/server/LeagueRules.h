#pragma once

#include <cstdint>

#include "server/Board.h"

namespace server {

// What every board is made of: how many rivals fill it, what it pays and who moves up or down.
class LeagueRules {
public:
    static constexpr int kRivalsPerBoard = 19;
    static constexpr int kRewardedPlayerCount = 10;
    static constexpr int kTopLeagueLevel = 10;
    // The coins a pot holds: the world board's, a regional board's, and a league's per level.
    static constexpr int kWorldPot = 2000;
    static constexpr int kRegionalPot = 1000;
    static constexpr int kLeaguePotPerLevel = 500;
    // Last rank that goes up and first rank that goes down, in leagues that have that way.
    static constexpr int kPromotionRank = 5;
    static constexpr int kRelegationRank = 16;
    // A strong rival of the lowest league ends a season near this many points.
    static constexpr double kRivalScoreScale = 3000.0;

    static int TotalReward(const Board& board);
    // -1 where nobody moves up: the world and regional boards, and the top league.
    static int PromotionRank(const Board& board);
    // -1 where nobody moves down: the world and regional boards, and the lowest league.
    static int RelegationRank(const Board& board);
    // A rival's score at the end of the season, from a draw in [0, 1); higher leagues play harder.
    static std::uint32_t RivalFinalScore(const Board& board, double draw);
};

}  // namespace server
