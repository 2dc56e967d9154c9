#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelSoundness.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/LevelGenerator.h"
#include "gameplay/levelgen/LevelListWriter.h"
#include "gameplay/levelgen/LevelPlanner.h"
#include "gameplay/levelgen/LevelTuner.h"

namespace {

std::string TextOf(const std::vector<TunedLevel>& tuned) {
    std::vector<GameInfo> levels;
    for (const TunedLevel& level : tuned) levels.push_back(level.level);
    return LevelListWriter::Write(levels);
}

}  // namespace

TEST(LevelBuilder, LaysOutEveryPlannedLevelSoundly) {
    const LevelPlanner planner({});
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        std::vector<GameInfo> levels;
        for (int id = 1; id <= LevelPlanner::kLevelCount; ++id) {
            levels.push_back(LevelBuilder::Build(planner.ForLevel(id), seed));
            for (const std::string& problem : levelgen_test::SoundnessProblems(levels.back()))
                ADD_FAILURE() << problem << " (seed " << seed << ")";
        }
        // The written list passes the level validator.
        EXPECT_EQ(LevelInfoContainer::FromJson(LevelListWriter::Write(levels)).Count(),
                  LevelPlanner::kLevelCount);
    }
}

TEST(LevelBuilder, TheRingDependsOnTheSeedNotOnTheBudget) {
    const LevelPlanner planner({});
    LevelPlan plan = planner.ForLevel(30);
    const GameInfo first = LevelBuilder::Build(plan, 9);
    EXPECT_EQ(LevelListWriter::Write({first}), LevelListWriter::Write({LevelBuilder::Build(plan, 9)}));
    EXPECT_NE(LevelListWriter::Write({first}), LevelListWriter::Write({LevelBuilder::Build(plan, 10)}));

    plan.budget += 7;
    const GameInfo longer = LevelBuilder::Build(plan, 9);
    EXPECT_EQ(longer.CurrentState.RemainingBalls, first.CurrentState.RemainingBalls + 7);
    ASSERT_EQ(longer.CurrentState.Balls.size(), first.CurrentState.Balls.size());
    for (std::size_t i = 0; i < first.CurrentState.Balls.size(); ++i) {
        EXPECT_EQ(longer.CurrentState.Balls[i].BallId, first.CurrentState.Balls[i].BallId) << i;
        EXPECT_EQ(longer.CurrentState.Balls[i].Modifiers, first.CurrentState.Balls[i].Modifiers) << i;
    }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameText) {
    const std::string once = TextOf(LevelGenerator(5, 1).Generate(1, 2));
    EXPECT_EQ(TextOf(LevelGenerator(5, 1).Generate(1, 2)), once);
    EXPECT_NE(TextOf(LevelGenerator(6, 1).Generate(1, 2)), once);
}

TEST(LevelPlanner, ReplayedIdsAreTheParsedIdsPastTheFirstPass) {
    EXPECT_EQ(LevelPlanner::ReplayedIds("1,2,3,2, x,,1", 3), (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(LevelPlanner::ReplayedIds("1,2,3", 3), std::set<std::int32_t>{});
    EXPECT_EQ(LevelPlanner::ReplayedIds("", 0), std::set<std::int32_t>{});
}

TEST(LevelListWriter, WritesOneLevelALineThatReadsBack) {
    const LevelPlanner planner({});
    const std::vector<GameInfo> levels = {LevelBuilder::Build(planner.ForLevel(1), 1),
                                          LevelBuilder::Build(planner.ForLevel(60), 1)};
    const std::string text = LevelListWriter::Write(levels);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_EQ(text.find("InstanceId"), std::string::npos);
    const LevelInfoContainer read = LevelInfoContainer::FromJson(text);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(LevelListWriter::Write({read[0], read[1]}), text);
}

TEST(LevelTuner, RaisesTheBudgetOfALevelTooHardForTheBot) {
    LevelPlan plan = LevelPlanner({}).ForLevel(12);
    plan.budget = 3;
    const TunedLevel tuned = LevelTuner(2).Tune(plan, 1);
    EXPECT_GT(tuned.plan.budget, 3);
    EXPECT_EQ(tuned.level.CurrentState.RemainingBalls, tuned.plan.budget);
    EXPECT_EQ(tuned.winRate, 0.5);
}

TEST(LevelTuner, MakesALevelTooEasyForTheBotHarder) {
    LevelPlan plan = LevelPlanner({}).ForLevel(12);
    plan.budget = 30;
    const TunedLevel tuned = LevelTuner(2).Tune(plan, 1);
    EXPECT_TRUE(tuned.plan.budget < 30 || tuned.plan.quests != plan.quests);
    EXPECT_EQ(tuned.level.CurrentState.RemainingBalls, tuned.plan.budget);
    EXPECT_EQ(tuned.winRate, 0.5);
}
