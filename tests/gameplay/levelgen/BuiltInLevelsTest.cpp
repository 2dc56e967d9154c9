/*
 * Loads the built-in level list and checks it as a whole: complete ids, sound levels, fresh ball
 * ids on each load, repeat flags that agree with the level order, an easy beginning and enough
 * variety. Each test loads the list for itself, so none depends on another. HasQuest and HasBall
 * look into a level's start state for the tests on its content.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "LevelSoundness.h"
#include "gamedata/GameConfig.h"
#include "gameplay/LevelInfoContainer.h"
#include "gameplay/levelgen/LevelPlanner.h"
#include "services/GameSetup.h"

namespace {

bool HasQuest(const GameInfo& level, QuestId id) {
    return std::any_of(level.CurrentState.Quests.begin(), level.CurrentState.Quests.end(),
                       [&](const QuestState& quest) { return quest.QuestId == id; });
}

// The caller passes the test, so one helper serves modifiers, ball ids and id definitions alike; a
// level without balls gives false.
bool HasBall(const GameInfo& level, const std::function<bool(const BallState&)>& test) {
    return std::any_of(level.CurrentState.Balls.begin(), level.CurrentState.Balls.end(), test);
}

}  // namespace

// LoadAsset reads every level through the level validator and fails on the first bad one.
TEST(BuiltInLevels, HoldIdsOneToEightySevenOnceEach) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    // A multiset keeps repeated ids, so a level listed twice shows up as a count of 2, which a
    // plain set would hide.
    std::multiset<int> ids;
    for (const GameInfo& level : levels) ids.insert(level.levelId);
    ASSERT_EQ(levels.Count(), 87);
    for (int id = 1; id <= 87; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
}

TEST(BuiltInLevels, EveryLevelIsSound) {
    // Every problem is added as a failure of its own, so one run lists them all instead of
    // stopping at the first.
    for (const GameInfo& level : LevelInfoContainer::LoadAsset())
        for (const std::string& problem : levelgen_test::SoundnessProblems(level)) ADD_FAILURE() << problem;
}

TEST(BuiltInLevels, BallsCarryNoInstanceIdSoEveryLoadGivesFreshOnes) {
    std::ifstream file(GameSetup::AssetsFolder() / LevelInfoContainer::kAssetName);
    std::stringstream text;
    text << file.rdbuf();
    // The search goes over the raw text, because a loaded ball has an instance id whether or not
    // the file names one.
    EXPECT_EQ(text.str().find("InstanceId"), std::string::npos);
    const LevelInfoContainer first = LevelInfoContainer::LoadAsset();
    const LevelInfoContainer second = LevelInfoContainer::LoadAsset();
    EXPECT_NE(first[0].CurrentState.Balls[0].InstanceId, second[0].CurrentState.Balls[0].InstanceId);
}

TEST(BuiltInLevels, TheLevelsTheOrderReplaysAreTheRepeatableOnes) {
    const std::set<std::int32_t> replayed =
        LevelPlanner::ReplayedIds(GameConfig::Instance().LevelOrder.DefaultValue(), 87);
    // The default order and the IsRepeatable flags must change together: a level replayed after
    // the first pass needs the flag and any other must lack it. This number moves with them.
    EXPECT_EQ(replayed.size(), 43u);
    for (const GameInfo& level : LevelInfoContainer::LoadAsset())
        EXPECT_EQ(level.IsRepeatable, replayed.contains(level.levelId)) << level.levelId;
}

TEST(BuiltInLevels, TheFirstLevelsAreGentle) {
    for (const GameInfo& level : LevelInfoContainer::LoadAsset()) {
        // Later levels are skipped rather than ending the loop, so the check does not rely on the
        // list being sorted by id.
        if (level.levelId > 8) continue;
        EXPECT_EQ(level.LoseCondition, LoseConditionTypes::RemainingBalls) << level.levelId;
        EXPECT_GE(level.BallCounts, 20) << level.levelId;
        EXPECT_LE(BallColourPool::Build(level.CurrentState).size(), 3u) << level.levelId;
        EXPECT_LE(level.PlacedBallCount, 12) << level.levelId;
        EXPECT_FALSE(HasBall(level, [](const BallState& b) { return !b.Modifiers.empty(); }))
            << level.levelId;
        for (const QuestState& quest : level.CurrentState.Quests)
            EXPECT_EQ(quest.QuestId, QuestId::MergeBalls) << level.levelId;
    }
}

TEST(BuiltInLevels, TheSetGoesThroughEveryKindOfLevel) {
    const LevelInfoContainer levels = LevelInfoContainer::LoadAsset();
    // One matching level is enough, and each expectation below may be met by a different one.
    const auto some = [&](const std::function<bool(const GameInfo&)>& test) {
        return std::any_of(levels.begin(), levels.end(), test);
    };
    EXPECT_TRUE(some([](const GameInfo& l) { return HasQuest(l, QuestId::MergeBallsOfType); }));
    EXPECT_TRUE(some([](const GameInfo& l) { return HasQuest(l, QuestId::MergeBallWithModifier); }));
    EXPECT_TRUE(some([](const GameInfo& l) { return HasQuest(l, QuestId::DestroySpecial); }));
    EXPECT_TRUE(
        some([](const GameInfo& l) { return l.LoseCondition == LoseConditionTypes::TimerCountdown; }));
    EXPECT_TRUE(some([](const GameInfo& l) {
        return HasBall(l, [](const BallState& b) { return b.BallId == BallId::Disco; });
    }));
    EXPECT_TRUE(some([](const GameInfo& l) {
        return HasBall(l, [](const BallState& b) { return b.IdDefinition == BallIdDefinition::Hard; });
    }));
    EXPECT_TRUE(some([](const GameInfo& l) {
        return HasBall(l, [](const BallState& b) { return b.IdDefinition == BallIdDefinition::Easy; });
    }));
}
