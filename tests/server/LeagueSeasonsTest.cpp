/*
 * Checks the season rules straight on the server's classes, with no process, network or clock:
 * scores are written to an in-memory store and the time is passed in as a number. One test puts
 * players of chosen levels on their league boards, settles the season just before and at its end,
 * and reads back levels and rewards. The other compares the computed rivals at the start, middle
 * and end of a season.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/rewards/RewardDTO.h"
#include "leaderboards/LeaderboardMode.h"
#include "leaderboards/LeagueRankReward.h"
#include "leaderboards/LeagueReward.h"
#include "server/GameStore.h"
#include "server/LeagueRules.h"
#include "server/LeagueSeasons.h"
#include "server/RivalRoster.h"

namespace {

using server::Board;
using server::LeagueRules;
using server::PlayerRecord;

// Milliseconds. The value is a whole multiple of kSeasonMs, and the tests take it as the first
// moment of a season that ends at kStart + 60'000.
constexpr std::int64_t kStart = 1'800'000'000'000;
constexpr std::int64_t kSeasonMs = 60'000;

class LeagueSeasonsTest : public ::testing::Test {
protected:
    // The level goes into both the stored row and the returned copy, because BoardsOf is handed
    // the record while LevelOf reads the store.
    PlayerRecord Player(const std::string& device, int level) {
        PlayerRecord player = store.Players().Create(device, "US", kStart);
        store.Players().SetLeagueLevel(player.Id, level);
        player.LeagueLevel = level;
        return player;
    }
    // The player's league board of the running season, with this score.
    Board LeagueWith(const PlayerRecord& player, std::uint32_t score) {
        // The league is the last of a player's boards, after the world and regional ones.
        const Board league = seasons.BoardsOf(player, kStart).back();
        store.Leagues().SetScore(league.Id, player.Id, score);
        return league;
    }
    // Asks the store, because settling leaves the records held by the tests as they were.
    int LevelOf(const PlayerRecord& player) { return store.Players().Find(player.Id)->LeagueLevel; }

    // Must stand before seasons, which is constructed from it.
    server::GameStore store{":memory:"};
    server::LeagueSeasons seasons{store, kSeasonMs};
};

TEST_F(LeagueSeasonsTest, AnEndedSeasonPaysTheTopPlacesOnceAndMovesLeaguePlayersUpAndDown) {
    const PlayerRecord lowWinner = Player("low-winner", 1);
    const PlayerRecord highWinner = Player("high-winner", 3);
    const PlayerRecord highLoser = Player("high-loser", 3);
    const PlayerRecord topWinner = Player("top-winner", LeagueRules::kTopLeagueLevel);
    LeagueWith(lowWinner, 100000);
    const Board high = LeagueWith(highWinner, 100000);
    EXPECT_EQ(LeagueWith(highLoser, 0).Id, high.Id) << "one league board per level";
    LeagueWith(topWinner, 100000);

    // One millisecond early changes nothing; the end itself already counts as over.
    seasons.SettleEnded(kStart + kSeasonMs - 1);
    EXPECT_EQ(LevelOf(lowWinner), 1) << "nothing moves before the season ends";
    seasons.SettleEnded(kStart + kSeasonMs);
    EXPECT_EQ(LevelOf(lowWinner), 2);
    EXPECT_EQ(LevelOf(highWinner), 4);
    EXPECT_EQ(LevelOf(highLoser), 2) << "the last place of a league above the lowest goes down";
    EXPECT_EQ(LevelOf(topWinner), LeagueRules::kTopLeagueLevel);

    const std::vector<RewardDTO> rewards = store.Rewards().TakePending(highWinner.Id, kStart + kSeasonMs);
    ASSERT_EQ(rewards.size(), 1u) << "its world and regional boards were not won";
    const LeagueReward reward = LeagueReward::FromJsonText(rewards[0].reward);
    EXPECT_EQ(reward.Mode(), static_cast<int>(LeaderboardMode::League));
    EXPECT_EQ(reward.Rank(), 1);
    EXPECT_EQ(reward.Coin(), LeagueRankReward::Coins(LeagueRules::kRewardedPlayerCount, 1500, 1));
    EXPECT_TRUE(store.Rewards().TakePending(highLoser.Id, kStart + kSeasonMs).empty());

    // The winner's reward was taken above, so anything found here would be a second payment for
    // the same season.
    seasons.SettleEnded(kStart + 2 * kSeasonMs);
    EXPECT_TRUE(store.Rewards().TakePending(highWinner.Id, kStart + 2 * kSeasonMs).empty()) << "settled once";
    EXPECT_EQ(LevelOf(highWinner), 4);
    // The next season's boards follow the new levels.
    PlayerRecord moved = *store.Players().Find(highWinner.Id);
    // Uses the record read back from the store, as highWinner still carries level 3.
    EXPECT_EQ(seasons.BoardsOf(moved, kStart + kSeasonMs).back().Level, 4);
}

TEST_F(LeagueSeasonsTest, RivalsFillEveryBoardUnderTheGamesNamesAndGrowThroughTheSeason) {
    const PlayerRecord player = Player("player", 1);
    const std::vector<Board> boards = seasons.BoardsOf(player, kStart);
    const server::Season season = seasons.SeasonOf(boards[0]);

    const auto start = server::RivalRoster::Rivals(boards[0], season, season.StartsMs);
    const auto middle = server::RivalRoster::Rivals(boards[0], season, season.StartsMs + kSeasonMs / 2);
    const auto end = server::RivalRoster::Rivals(boards[0], season, season.EndsMs);
    ASSERT_EQ(start.size(), static_cast<std::size_t>(LeagueRules::kRivalsPerBoard));
    // Index i must mean the same rival in all three lists, which the equal profiles at start and
    // end bear out.
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_GT(start[i].Score, 0u) << "a head start";
        EXPECT_LT(start[i].Score, middle[i].Score);
        EXPECT_LT(middle[i].Score, end[i].Score);
        EXPECT_EQ(start[i].Profile, end[i].Profile);
    }
    EXPECT_EQ(server::RivalRoster::Rivals(boards[0], season, season.EndsMs + kSeasonMs)[0].Score,
              end[0].Score)
        << "held at the end";
    EXPECT_NE(server::RivalRoster::Rivals(boards[1], season, season.StartsMs)[0].Profile, start[0].Profile);

    // The first rival's name is one the game's name generator makes.
    const std::string profile = start[0].Profile;
    const std::string name = nlohmann::json::parse(profile)["playerName"];
    EXPECT_LT(name.size(), 17u);
    EXPECT_EQ(nlohmann::json::parse(profile)["profilePicture"], -1)
        << "the game draws the avatar from the id";

    // A new player stands below every rival.
    const auto ranking = seasons.Ranking(boards[0], kStart);
    // Ranks count from 1, so with 9 rivals the player would be 10th. The new player has no score
    // yet, and the rivals' head start puts them all above.
    EXPECT_EQ(ranking.back().PlayerId, player.Id);
    EXPECT_EQ(ranking.back().Rank, static_cast<std::uint32_t>(LeagueRules::kRivalsPerBoard + 1));
}

}  // namespace
