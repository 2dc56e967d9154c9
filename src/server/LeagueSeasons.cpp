/*
 * Opens a season when a player needs boards and none is live, and settles the ended ones from
 * season to board to ranked row. The stores hold all lasting state and callers pass in the time.
 * Settling writes the league level that picks a player's league board, so a player enters a new
 * season at the new level only if the old one was settled, and the player's record read, before
 * BoardsOf runs.
 */
#include "server/LeagueSeasons.h"

#include <algorithm>
#include <stdexcept>

#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeagueRankReward.h"
#include "leaderboards/LeagueReward.h"
#include "server/BoardRanking.h"
#include "server/GameStore.h"
#include "server/LeagueRules.h"
#include "server/RivalRoster.h"
#include "server/SqliteDatabase.h"

namespace server {

// A length below 1 ms is raised to 1, because LiveSeason could not find a season that ends at the
// moment it starts.
LeagueSeasons::LeagueSeasons(GameStore& store, std::int64_t seasonMs)
    : _store(store), _seasonMs(std::max<std::int64_t>(seasonMs, 1)) {}

void LeagueSeasons::SettleEnded(std::int64_t nowMs) {
    for (const Season& season : _store.Leagues().UnsettledSeasons(nowMs)) Settle(season, nowMs);
}

void LeagueSeasons::Settle(const Season& season, std::int64_t nowMs) {
    for (const Board& board : _store.Leagues().BoardsOf(season.Id)) Settle(board, season, nowMs);
    // The mark keeps the next SettleEnded from paying this season again.
    _store.Leagues().MarkSettled(season.Id);
}

void LeagueSeasons::Settle(const Board& board, const Season& season, std::int64_t nowMs) {
    const int promotionRank = LeagueRules::PromotionRank(board);
    const int relegationRank = LeagueRules::RelegationRank(board);
    // Ranked at the season's end, not at nowMs, so a late settlement uses the same moment as a
    // punctual one.
    for (const BoardScore& row : Ranking(board, season.EndsMs)) {
        // Rivals have no row in the players table, so they can hold neither reward nor level. They
        // keep their ranks, and what those ranks would pay goes to nobody.
        if (RivalRoster::IsRival(row.PlayerId)) continue;
        const int rank = static_cast<int>(row.Rank);
        const int coins =
            LeagueRankReward::Coins(LeagueRules::kRewardedPlayerCount, LeagueRules::TotalReward(board), rank);
        if (coins > 0) {
            const LeagueReward reward(board.Mode, rank, static_cast<float>(coins));
            _store.Rewards().Grant(row.PlayerId, board.Id, reward.ToJson().dump(), nowMs);
        }
        // From a level 4 board, ranks 1 to 5 go to level 5, ranks 16 and below to level 3, and the
        // rest stay. The relegation test needs its "> 0": with -1 every rank would pass, and a
        // world board would send players to level 1.
        if (promotionRank > 0 && rank <= promotionRank)
            _store.Players().SetLeagueLevel(row.PlayerId,
                                            std::min(board.Level + 1, LeagueRules::kTopLeagueLevel));
        else if (relegationRank > 0 && rank >= relegationRank)
            _store.Players().SetLeagueLevel(row.PlayerId, std::max(board.Level - 1, 1));
    }
}

std::vector<Board> LeagueSeasons::BoardsOf(const PlayerRecord& player, std::int64_t nowMs) {
    LeagueStore& leagues = _store.Leagues();
    // Id 0 stands for no live season; the table's own ids start at 1.
    const Season season = leagues.LiveSeason(nowMs).value_or(Season{});
    const std::int64_t seasonId =
        season.Id != 0 ? season.Id : leagues.CreateSeason(nowMs, nowMs + _seasonMs).Id;
    // Fields a mode does not use get a fixed value, level 0 or an empty region, so that all
    // players of one board meet on the same unique key.
    const std::vector<Board> boards{
        leagues.FindOrCreateBoard(seasonId, static_cast<int>(LeaderboardMode::General), 0, ""),
        leagues.FindOrCreateBoard(seasonId, static_cast<int>(LeaderboardMode::Regional), 0, player.Country),
        leagues.FindOrCreateBoard(seasonId, static_cast<int>(LeaderboardMode::League), player.LeagueLevel,
                                  ""),
    };
    for (const Board& board : boards) leagues.Join(board.Id, player.Id);
    return boards;
}

Season LeagueSeasons::SeasonOf(const Board& board) {
    const std::optional<Season> season = _store.Leagues().FindSeason(board.SeasonId);
    if (!season) throw std::runtime_error("a board without a season");
    return *season;
}

std::vector<BoardScore> LeagueSeasons::Ranking(const Board& board, std::int64_t nowMs) {
    const Season season = SeasonOf(board);
    return BoardRanking::Rank(_store.Leagues().Scores(board.Id), board, season,
                              std::min(nowMs, season.EndsMs));
}

}  // namespace server
