/*
 * Turns a board's mode and level into its pot, its promotion and relegation ranks and the final
 * scores of its rivals. The functions read just their arguments and the constants, so equal inputs
 * give equal results.
 */
#include "server/LeagueRules.h"

#include <algorithm>
#include <cmath>

#include "leaderboards/LeaderboardMode.h"

namespace server {
namespace {

bool IsLeague(const Board& board) {
    return board.Mode == static_cast<int>(LeaderboardMode::League);
}

}  // namespace

int LeagueRules::TotalReward(const Board& board) {
    switch (static_cast<LeaderboardMode>(board.Mode)) {
        case LeaderboardMode::General:
            return kWorldPot;
        case LeaderboardMode::Regional:
            return kRegionalPot;
        case LeaderboardMode::League:
            // A level below 1 counts as 1, so a league pot is at least 500; level 3 pays 1500.
            return kLeaguePotPerLevel * std::max(board.Level, 1);
    }
    return 0;
}

int LeagueRules::PromotionRank(const Board& board) {
    return IsLeague(board) && board.Level < kTopLeagueLevel ? kPromotionRank : -1;
}

int LeagueRules::RelegationRank(const Board& board) {
    return IsLeague(board) && board.Level > 1 ? kRelegationRank : -1;
}

std::uint32_t LeagueRules::RivalFinalScore(const Board& board, double draw) {
    // Each league level plays half as hard again as the one below; the open boards play as the second.
    const int level = IsLeague(board) ? std::max(board.Level, 1) : 2;
    const double strength = 1.0 + 0.5 * (level - 1);
    // At level 3 the strength is 2.0, so a draw of 0.5 gives 3000 * 2.0 * 0.625 = 3750.
    return static_cast<std::uint32_t>(std::lround(kRivalScoreScale * strength * (0.05 + 1.15 * draw)));
}

}  // namespace server
