/*
 * Checks the league reward's JSON form, its merge key and its validation, then the mapper that
 * builds such a reward from a raw record. The mapper answers with an empty result when it cannot
 * map a record.
 */
#include <memory>

#include <gtest/gtest.h>

#include "economy/rewards/RewardDTO.h"
#include "economy/rewards/RewardSourceType.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/RewardMapper.h"

namespace {

TEST(LeagueReward, ReadsAndWritesItsRecord) {
    const LeagueReward read = LeagueReward::FromJsonText(R"({"mode":2,"rank":3,"soft":12.5,"extra":1})");
    EXPECT_EQ(read.Mode(), 2);
    EXPECT_EQ(read.Rank(), 3);
    EXPECT_FLOAT_EQ(read.Coin(), 12.5f);
    // The unknown key is lost on writing, and in the next check missing keys come back as zeros.
    EXPECT_EQ(read.ToJson().dump(), R"({"mode":2,"rank":3,"soft":12.5})");
    EXPECT_EQ(LeagueReward::FromJsonText("{}").ToJson().dump(), R"({"mode":0,"rank":0,"soft":0.0})");
    const auto pairs = read.Enumerate();
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, "SoftCurrency");
}

TEST(LeagueReward, MergesOnlyWithinOneModeAndRank) {
    LeagueReward first(2, 1, 120.0f);
    // The descriptor holds mode and rank but no coins, so rewards of 120 and 80 can share it and
    // merge to 200.
    EXPECT_EQ(first.GetDescriptor(), R"({"Item1":2,"Item2":1})");
    EXPECT_NE(first.GetDescriptor(), LeagueReward(1, 1, 120.0f).GetDescriptor());
    first.Merge(LeagueReward(2, 1, 80.0f));
    EXPECT_FLOAT_EQ(first.Coin(), 200.0f);
    EXPECT_EQ(first.Rank(), 1);
}

TEST(LeagueReward, ValidatesCoinsAndMode) {
    struct Case {
        int mode;
        float soft;
        bool valid;
    };
    // Coins must be above zero: 0.5 passes, 0.0 and -5 fail. Modes 3 and -1 fail even with 10
    // coins.
    const Case cases[] = {{0, 1.0f, true},   {2, 0.5f, true},   {2, 0.0f, false},
                          {1, -5.0f, false}, {3, 10.0f, false}, {-1, 10.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LeagueReward(c.mode, 1, c.soft).Validate(), c.valid) << c.mode << " " << c.soft;
}

TEST(RewardMapper, MapsLeaderboardRewardsOnly) {
    RewardMapper mapper;
    const auto league =
        mapper.Map(RewardDTO(RewardSourceType::Leaderboard, 4711, R"({"mode":1,"rank":2,"soft":30})"));
    ASSERT_TRUE(league);
    EXPECT_EQ(dynamic_cast<const LeagueReward&>(*league).Rank(), 2);
    // The content matches the accepted record, so the source type alone causes the refusal.
    EXPECT_FALSE(mapper.Map(RewardDTO(2, 4711, R"({"mode":1,"rank":2,"soft":30})")));
    EXPECT_FALSE(mapper.Map(RewardDTO(RewardSourceType::Leaderboard, 1, "[1,")));
    EXPECT_EQ(RewardDTO(1, 4711, "").GetId(), "1:4711");
}

}  // namespace
