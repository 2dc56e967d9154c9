/*
 * Checks the steps that make a level: the planner gives a plan for an id, the builder lays it out
 * from a seed, the tuner changes budget and quests to reach a fitting win rate, and the writer
 * turns levels into text that the game's loader reads back. Written text also serves to compare
 * whole levels at once. Some tuner tests let the bot play, while others pass a function that gives
 * the win rate, so the search can be steered exactly.
 */
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelSoundness.h"
#include "gameplay/BallColourPool.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/levelgen/LevelBuilder.h"
#include "gameplay/levelgen/LevelGenerator.h"
#include "gameplay/levelgen/LevelListWriter.h"
#include "gameplay/levelgen/LevelPlanner.h"
#include "gameplay/levelgen/LevelTuner.h"
#include "gameplay/levelgen/QuestPace.h"

namespace {

// Only the levels go into the text, so comparing two results leaves out their plans and win rates.
std::string TextOf(const std::vector<TunedLevel>& tuned) {
    std::vector<GameInfo> levels;
    for (const TunedLevel& level : tuned) levels.push_back(level.level);
    return LevelListWriter::Write(levels);
}

int QuestTotal(const std::vector<QuestState>& quests) {
    return std::accumulate(quests.begin(), quests.end(), 0,
                           [](int sum, const QuestState& quest) { return sum + quest.Required; });
}

// Counts just the two merge kinds, the ones the tuner tests expect to grow; quests of other kinds
// are left out of the sum.
int MergeQuestTotal(const LevelPlan& plan) {
    int total = 0;
    for (const QuestState& quest : plan.quests)
        if (quest.QuestId == QuestId::MergeBalls || quest.QuestId == QuestId::MergeBallsOfType)
            total += quest.Required;
    return total;
}

// The budget is in seconds for a countdown level and in moves otherwise, the same unit as the
// plan's budget.
int Budget(const GameInfo& level) {
    return level.LoseCondition == LoseConditionTypes::TimerCountdown ? level.TimeInSeconds : level.BallCounts;
}

}  // namespace

TEST(LevelBuilder, LaysOutEveryPlannedLevelSoundly) {
    const LevelPlanner planner({});
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        std::vector<GameInfo> levels;
        for (int id = 1; id <= LevelPlanner::kLevelCount; ++id) {
            const LevelPlan plan = planner.ForLevel(id);
            levels.push_back(LevelBuilder::Build(plan, seed));
            for (const std::string& problem : levelgen_test::SoundnessProblems(levels.back()))
                ADD_FAILURE() << problem << " (seed " << seed << ")";
            // The colours the game finds in the start state must be as many as the plan asked for,
            // so a layout that drops or adds one fails here.
            EXPECT_EQ(BallColourPool::Build(levels.back().CurrentState).size(),
                      static_cast<std::size_t>(plan.colours))
                << "level " << id << " seed " << seed;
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

    // Only the budget changes and the seed stays at 9, so balls and modifiers must come out the
    // same. This is what lets a budget be tuned without the ring changing under it.
    plan.budget += 7;
    const GameInfo longer = LevelBuilder::Build(plan, 9);
    EXPECT_EQ(longer.CurrentState.RemainingBalls, first.CurrentState.RemainingBalls + 7);
    // Equal sizes are required first, because the loop indexes both lists.
    ASSERT_EQ(longer.CurrentState.Balls.size(), first.CurrentState.Balls.size());
    for (std::size_t i = 0; i < first.CurrentState.Balls.size(); ++i) {
        EXPECT_EQ(longer.CurrentState.Balls[i].BallId, first.CurrentState.Balls[i].BallId) << i;
        EXPECT_EQ(longer.CurrentState.Balls[i].Modifiers, first.CurrentState.Balls[i].Modifiers) << i;
    }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameText) {
    const std::string once = TextOf(LevelGenerator(5, 1).Generate(1, 2));
    // A new generator is made for each run, so equal text comes from the seed and not from state
    // left by an earlier call.
    EXPECT_EQ(TextOf(LevelGenerator(5, 1).Generate(1, 2)), once);
    EXPECT_NE(TextOf(LevelGenerator(6, 1).Generate(1, 2)), once);
}

TEST(LevelPlanner, ReplayedIdsAreTheParsedIdsPastTheFirstPass) {
    // With three levels the first pass is 1,2,3. Of what follows, 2 and 1 are ids, while the x and
    // the empty entry are passed over, which leaves 1 and 2.
    EXPECT_EQ(LevelPlanner::ReplayedIds("1,2,3,2, x,,1", 3), (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(LevelPlanner::ReplayedIds("1,2,3", 3), std::set<std::int32_t>{});
    EXPECT_EQ(LevelPlanner::ReplayedIds("", 0), std::set<std::int32_t>{});
}

TEST(LevelPlanner, ForLevelRefusesIdsOutsideTheBuiltInLevels) {
    const LevelPlanner planner({});
    EXPECT_NO_THROW(planner.ForLevel(1));
    EXPECT_NO_THROW(planner.ForLevel(LevelPlanner::kLevelCount));
    // These lie on both sides of the range, with 0 and 88 right next to its ends. The error is
    // caught by hand because its message must name the refused id too.
    for (std::int32_t id : {0, -3, 88, 150}) {
        try {
            planner.ForLevel(id);
            ADD_FAILURE() << "no error for level " << id;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("level " + std::to_string(id)), std::string::npos)
                << error.what();
        }
    }
}

TEST(LevelListWriter, WritesOneLevelALineThatReadsBack) {
    const LevelPlanner planner({});
    const std::vector<GameInfo> levels = {LevelBuilder::Build(planner.ForLevel(1), 1),
                                          LevelBuilder::Build(planner.ForLevel(60), 1)};
    const std::string text = LevelListWriter::Write(levels);
    // Two levels on a line each account for two of the six line ends; the other four belong to the
    // text around them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_EQ(text.find("InstanceId"), std::string::npos);
    const LevelInfoContainer read = LevelInfoContainer::FromJson(text);
    ASSERT_EQ(read.Count(), 2);
    // Writing what was read must give the same text again, so nothing the writer puts out is lost
    // or changed on the way.
    EXPECT_EQ(LevelListWriter::Write({read[0], read[1]}), text);
}

TEST(LevelTuner, RaisesTheBudgetOfALevelTooHardForTheBot) {
    LevelPlan plan = LevelPlanner({}).ForLevel(12);
    // Three moves are far too few, so the tuner has to go upwards from here.
    plan.budget = 3;
    const TunedLevel tuned = LevelTuner(2).Tune(plan, 1);
    EXPECT_GT(tuned.plan.budget, 3);
    // The tuned level must be built from the final plan, not from an earlier try, so the two
    // budgets have to agree.
    EXPECT_EQ(tuned.level.CurrentState.RemainingBalls, tuned.plan.budget);
    EXPECT_EQ(tuned.winRate, 0.5);
}

TEST(LevelTuner, MakesALevelTooEasyForTheBotHarder) {
    LevelPlan plan = LevelPlanner({}).ForLevel(12);
    plan.budget = 30;
    const TunedLevel tuned = LevelTuner(2).Tune(plan, 1);
    // The tuner can make a level harder by fewer moves or by other quests, so either change
    // passes.
    EXPECT_TRUE(tuned.plan.budget < 30 || tuned.plan.quests != plan.quests);
    EXPECT_EQ(tuned.level.CurrentState.RemainingBalls, tuned.plan.budget);
    EXPECT_EQ(tuned.winRate, 0.5);
}

// The stub win rates below stand in for the bot's games.
TEST(LevelTuner, ALevelTooEasyAtTheLeastBudgetGetsLargerQuestsUpToAPersonsPace) {
    // A moves level and a countdown level, each with a colour and a merge quest.
    for (std::int32_t id : {12, 10}) {
        const LevelPlan plan = LevelPlanner({}).ForLevel(id);
        // The stub wins every game, so no budget is ever hard enough: the tuner lowers the budget
        // first and then has only the quests left to raise.
        const TunedLevel tuned = LevelTuner([](const GameInfo&) { return 1.0; }).Tune(plan, 1);
        EXPECT_LT(tuned.plan.budget, plan.budget) << id;
        EXPECT_GT(MergeQuestTotal(tuned.plan), MergeQuestTotal(plan)) << id;
        EXPECT_TRUE(QuestPace::Fits(tuned.level)) << id;
        EXPECT_EQ(Budget(tuned.level), tuned.plan.budget) << id;
        // Every raise is used: the merge quest stands at its pace's limit.
        const QuestState& merges = tuned.plan.quests.back();
        // The merge quest is the last one in both plans, which is why back() finds it.
        EXPECT_EQ(merges.Required,
                  QuestPace::MaxRequired(merges.QuestId, plan.IsCountdown(), tuned.plan.budget))
            << id;
    }
}

TEST(LevelTuner, ALevelTooHardAtTheLargestBudgetGetsSmallerQuests) {
    const LevelPlan plan = LevelPlanner({}).ForLevel(12);
    const int planned = QuestTotal(plan.quests);
    const TunedLevel tuned =
        LevelTuner([planned](const GameInfo& level) {
            // The stub wins only with at least 60 moves and quests smaller than planned. Neither
            // change helps by itself, so the tuner must go to its largest budget and then cut the
            // quests too.
            return level.BallCounts >= 60 && QuestTotal(level.CurrentState.Quests) < planned ? 0.6 : 0.0;
        }).Tune(plan, 1);
    EXPECT_EQ(tuned.plan.budget, 60);
    EXPECT_LT(QuestTotal(tuned.plan.quests), planned);
    EXPECT_EQ(tuned.winRate, 0.6);
}

TEST(LevelTuner, OfEqualWinRatesTheTighterBudgetIsKept) {
    // Too easy from 25 moves up, too hard below: the least budget of the easy ones wins.
    LevelPlan plan = LevelPlanner({}).ForLevel(12);
    plan.budget = 30;
    const TunedLevel tuned =
        LevelTuner([](const GameInfo& level) { return level.BallCounts >= 25 ? 0.9 : 0.4; }).Tune(plan, 1);
    // From 25 moves up the stub gives the same 0.9, so the rate cannot choose between those
    // budgets and the lowest is taken.
    EXPECT_EQ(tuned.plan.budget, 25);
    EXPECT_EQ(tuned.winRate, 0.9);
}

TEST(QuestPace, AllowsAboutTwoMergesAMoveOrOneEveryTwoAndAHalfSeconds) {
    // Twenty moves allow 20 * 2 = 40 merges and 45 seconds allow 45 / 2.5 = 18. A quest for one
    // type gets half of that, 20 and 9, and a modifier quest has no limit, shown by the largest
    // int.
    const struct {
        QuestId quest;
        bool countdown;
        int budget;
        int most;
    } cases[] = {
        {QuestId::MergeBalls, false, 20, 40},
        {QuestId::MergeBallsOfType, false, 20, 20},
        {QuestId::MergeBalls, true, 45, 18},
        {QuestId::MergeBallsOfType, true, 45, 9},
        {QuestId::MergeBallWithModifier, true, 45, std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestPace::MaxRequired(c.quest, c.countdown, c.budget), c.most)
            << static_cast<int>(c.quest) << " " << c.countdown << " " << c.budget;

    // A countdown level that asked 121 merges in 45 seconds.
    GameInfo level = LevelBuilder::Build(LevelPlanner({}).ForLevel(10), 1);
    EXPECT_TRUE(QuestPace::Fits(level));
    level.CurrentState.Quests.back().Required = 121;
    EXPECT_FALSE(QuestPace::Fits(level));
    // 121 merges at 2.5 seconds each need 302.5 seconds, rounded up to 303. The most demanding
    // quest sets the budget; the needs are not added up.
    EXPECT_EQ(QuestPace::LeastBudget(level.CurrentState.Quests, true), 303);
}

TEST(LevelSoundness, FindsThreeOfAColourAcrossTheRingsEnd) {
    // Makes a ring from colour numbers and marks each ball Specified, since only balls with a
    // fixed colour can form a standing triple.
    const auto ring = [](std::initializer_list<int> colours) {
        std::vector<BallState> balls;
        for (int colour : colours) {
            BallState ball;
            ball.BallId = static_cast<BallId>(colour);
            ball.IdDefinition = BallIdDefinition::Specified;
            balls.push_back(ball);
        }
        return balls;
    };
    EXPECT_TRUE(levelgen_test::HasStandingTriple(ring({2, 1, 1, 1, 3})));
    // The two 1s at the end meet the 1 at the start, which makes three in a row around the ring.
    EXPECT_TRUE(levelgen_test::HasStandingTriple(ring({1, 2, 2, 3, 1, 1})));
    EXPECT_FALSE(levelgen_test::HasStandingTriple(ring({1, 1, 2, 1, 2, 2})));
    std::vector<BallState> random = ring({1, 1, 2, 1});
    // Slots 3, 0 and 1 would be three 1s across the end, but the colour of a Random ball is not
    // settled yet, so it does not count.
    random[3].IdDefinition = BallIdDefinition::Random;
    EXPECT_FALSE(levelgen_test::HasStandingTriple(random));
}
