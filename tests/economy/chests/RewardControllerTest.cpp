/*
 * Checks the reward tables and what claiming from them does, without any chest view. Start loads
 * the tables from cached settings, the tests place the player by level, score and reward index,
 * and then read the controller's progress or claim an entry. Grants are observed in PlayerData and
 * through its change events. The last group feeds in broken tables and expects one logged error
 * and no loaded data.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChestScene.h"
#include "core/DateTimeText.h"
#include "core/ScientificFloat.h"
#include "gamedata/PlayerData.h"
#include "support/LogCapture.h"

namespace chests {
namespace {

using RewardControllerTest = ChestScene;

// The numbers of one reward with a defaulted comparison, so whole lists can be compared, order
// included.
struct Item {
    int type;
    int subType;
    int amount;
    friend bool operator==(const Item&, const Item&) = default;
};

std::vector<Item> Items(const LevelReward& entry) {
    std::vector<Item> items;
    for (const Reward& reward : entry.rewards) items.push_back({reward.type, reward.subType, reward.amount});
    return items;
}

// A table of one entry, at a level the player has not reached, holding these items.
std::string OneEntry(const nlohmann::json& rewards) {
    // The extra pair of braces makes progressRewards an array holding one object. The result is
    // dumped to text because the settings carry a table as a string, not as nested JSON.
    return nlohmann::json{{"progressRewards", {{{"req", 50}, {"rewards", rewards}}}}}.dump();
}

TEST_F(RewardControllerTest, WithTheChestsSwitchedOffNothingLoads) {
    // Empty settings lack rewardEnabled. The wait shows that the tables do not arrive late either.
    Start({});
    app.RunFor(1.0);
    EXPECT_FALSE(rewards->IsDataLoaded());
    EXPECT_TRUE(dataLoaded.empty());
    EXPECT_FALSE(rewards->HasNextReward(RewardChestType::Level));
    EXPECT_FALSE(rewards->HasNextReward(RewardChestType::Star));
}

TEST_F(RewardControllerTest, TheBuiltInTablesLoadOnceTheGameDataHasLoaded) {
    Start();
    ASSERT_TRUE(rewards->IsDataLoaded());
    EXPECT_EQ(dataLoaded, std::vector<bool>{false}) << "loaded once, before any login";

    // Level chest: req, then (type, subType, amount) of each item in order.
    const std::vector<std::pair<int, std::vector<Item>>> level{
        {5, {{3, 1, 0}, {2, 0, 20}, {1, 1, 1}}},
        {10, {{3, 2, 0}, {2, 0, 22}, {1, 2, 1}}},
        {15, {{2, 0, 24}, {4, 0, 60}}},
        {20, {{3, 3, 0}, {2, 0, 26}, {1, 0, 2}}},
        {30, {{2, 0, 28}, {1, 2, 1}}},
        {40, {{2, 0, 30}, {3, 4, 0}, {1, 1, 1}}},
        {50, {{2, 0, 32}, {1, 0, 2}}},
        {60, {{2, 0, 34}, {4, 0, 60}}},
        {70, {{2, 0, 36}, {3, 5, 0}, {1, 2, 1}}},
        {80, {{2, 0, 38}, {1, 1, 2}}},
        {90, {{2, 0, 40}, {1, 1, 2}}},
        {100, {{2, 0, 40}, {3, 6, 0}, {1, 2, 1}}},
    };
    // The sizes are asserted before the loop, so neither list is read past its end.
    const std::vector<LevelReward>& levelEntries = rewards->LevelRewards().progressRewards;
    ASSERT_EQ(levelEntries.size(), level.size());
    for (size_t i = 0; i < level.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levelEntries[i].req, level[i].first);
        EXPECT_EQ(Items(levelEntries[i]), level[i].second);
    }

    // Star chest: req and coins of its one coin item.
    const std::vector<std::pair<int, int>> star{
        {40, 13},    {114, 22},   {219, 30},   {349, 39},   {502, 48},   {677, 57},
        {872, 66},   {1086, 74},  {1318, 83},  {1568, 92},  {1834, 101}, {2116, 110},
        {2414, 118}, {2728, 127}, {3056, 136}, {3399, 145}, {3756, 154}, {4128, 162},
        {4512, 171}, {4911, 180}, {5322, 189}, {5746, 198}, {6183, 206}, {6633, 215},
        {7094, 224}, {7568, 233}, {8054, 242}, {8552, 250}, {9062, 259}, {9583, 268},
    };
    // The star chest's table is the one returned by StartRewards.
    const std::vector<LevelReward>& starEntries = rewards->StartRewards().progressRewards;
    ASSERT_EQ(starEntries.size(), star.size());
    for (size_t i = 0; i < star.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(starEntries[i].req, star[i].first);
        EXPECT_EQ(Items(starEntries[i]), (std::vector<Item>{{2, 0, star[i].second}}));
    }
}

TEST_F(RewardControllerTest, ProgressCountsCompletedLevelsAndTheRoundedScoreFromThePreviousEntry) {
    // One player state and the progress expected from it. The index is given to both chests,
    // though only the named chest is asked.
    struct Case {
        RewardChestType chest;
        int level;
        ScientificFloat score;
        int index;
        RewardController::Progress expected;
    };
    // Level 6 counts as 5 completed levels. The previous target is 0 for the first entry and
    // otherwise the req before it, so index 11 gives 90. Halves round to the even number: 39.5 and
    // 40.5 both give 40, and 1234.5 gives 1234. The current value is not cut at the target, as 119
    // of 100 shows, but a score of 5e12 stops at the largest int, 2147483647.
    const std::vector<Case> cases{
        {RewardChestType::Level, 1, 0, 0, {0, 0, 5}},
        {RewardChestType::Level, 6, 0, 0, {5, 0, 5}},
        {RewardChestType::Level, 8, 0, 1, {7, 5, 10}},
        {RewardChestType::Level, 120, 0, 11, {119, 90, 100}},
        {RewardChestType::Star, 1, 39, 0, {39, 0, 40}},
        {RewardChestType::Star, 1, 39.5f, 0, {40, 0, 40}},
        {RewardChestType::Star, 1, 40.5f, 0, {40, 0, 40}},
        {RewardChestType::Star, 1, ScientificFloat(1.2345f, 3), 1, {1234, 40, 114}},
        {RewardChestType::Star, 1, ScientificFloat(5.0f, 12), 29, {2147483647, 9062, 9583}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.chest == RewardChestType::Level ? "level" : "star") << " chest, level " << c.level
                     << ", score " << c.score.ToString() << ", entry " << c.index);
        PlayerData::SetPlayerLevel(c.level);
        PlayerData::SetScore(c.score);
        PlayerData::SetCurrentLevelRewardIndex(c.index);
        PlayerData::SetCurrentStarRewardIndex(c.index);
        const RewardController::Progress progress = rewards->GetLevelProgress(c.chest);
        EXPECT_EQ(progress.current, c.expected.current);
        EXPECT_EQ(progress.previousTarget, c.expected.previousTarget);
        EXPECT_EQ(progress.target, c.expected.target);
    }
}

TEST_F(RewardControllerTest, AChestIsFinishedOnceItsIndexReachesTheEndOfItsTable) {
    Start();
    // The table has 12 entries, so 11 is the last valid index; 12 is just past the end and 40 far
    // past it, and both count as finished.
    for (int index : {11, 12, 40}) {
        PlayerData::SetCurrentLevelRewardIndex(index);
        EXPECT_EQ(rewards->HasNextReward(RewardChestType::Level), index < 12) << index;
    }
    // Index 29 is the last of the 30 star entries, so this claim moves the index to 30 and
    // finishes the chest.
    PlayerData::SetCurrentStarRewardIndex(29);
    rewards->ClaimReward(RewardChestType::Star);
    EXPECT_EQ(PlayerData::CurrentStarRewardIndex(), 30);
    EXPECT_FALSE(rewards->HasNextReward(RewardChestType::Star));
}

TEST_F(RewardControllerTest, ClaimingTheThirdLevelEntryGrants24CoinsAndAnHourOfInfiniteEnergy) {
    Start();
    // Index 2 is the entry at level 15, which holds 24 coins and 60 minutes of energy, or 3600
    // seconds. The claim moves the level index alone; the star index stays at 0.
    PlayerData::SetCurrentLevelRewardIndex(2);
    const int coins = PlayerData::CoinAmount();
    rewards->ClaimReward(RewardChestType::Level);
    EXPECT_EQ(PlayerData::CoinAmount(), coins + 24);
    EXPECT_EQ(PlayerData::InfiniteEnergyEndDate(),
              DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddSeconds(3600)));
    EXPECT_EQ(PlayerData::CurrentLevelRewardIndex(), 3);
    EXPECT_EQ(PlayerData::CurrentStarRewardIndex(), 0);
}

TEST_F(RewardControllerTest, EachItemIsGrantedThroughItsOwnStoreInOrderAndUnknownOnesGrantNothing) {
    nlohmann::json settings = RewardsOn();
    // Items of type 1 go to undo, pop-one and rainbow by subType 0, 1 and 2. Subtype 5 and type 7
    // are unknown and sit among valid items, so a grant that stopped at them would show. Some
    // items leave out subType or amount, which the table reader accepts.
    settings["levelRewards"] = OneEntry({{{"type", 1}, {"subType", 0}, {"amount", 2}},
                                         {{"type", 2}, {"amount", 15}},
                                         {{"type", 1}, {"subType", 1}, {"amount", 3}},
                                         {{"type", 3}, {"subType", 9}},
                                         {{"type", 2}, {"amount", 5}},
                                         {{"type", 1}, {"subType", 2}, {"amount", 4}},
                                         {{"type", 4}, {"amount", 2}},
                                         {{"type", 1}, {"subType", 5}, {"amount", 7}},
                                         {{"type", 7}, {"amount", 99}}});
    Start(settings);
    // Declared before the subscriptions, so it outlives the callbacks that write to it. They are
    // made after Start, so only events of the claim are recorded.
    std::vector<std::string> order;
    engine::Subscription coins(PlayerData::CoinAmountChanged,
                               [&](std::optional<int>) { order.push_back("coins"); });
    engine::Subscription undo(PlayerData::UndoUsageCountChanged, [&] { order.push_back("undo"); });
    engine::Subscription popOne(PlayerData::PopOneUsageCountChanged, [&] { order.push_back("pop-one"); });
    engine::Subscription rainbow(PlayerData::RainbowBallUsageCountChanged,
                                 [&] { order.push_back("rainbow"); });
    engine::Subscription set(SkinsController::BallSetUnlocked, [&](BallSetID id) {
        order.push_back("set " + std::to_string(static_cast<int>(id)));
    });
    const int startCoins = PlayerData::CoinAmount();

    // The entry's req of 50 is above the player's level, and the claim grants all the same: the
    // requirement is not checked here.
    rewards->ClaimReward(RewardChestType::Level);
    // Coins appear twice because each coin item is paid separately, 15 and then 5. The energy item
    // has no subscription and is checked by its end date below: 2 minutes, or 120 seconds.
    EXPECT_EQ(order, (std::vector<std::string>{"undo", "coins", "pop-one", "set 9", "coins", "rainbow"}));
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 2);
    EXPECT_EQ(PlayerData::PopOneFreeUsages(), 3);
    EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), 4);
    EXPECT_EQ(PlayerData::CoinAmount(), startCoins + 20);
    EXPECT_EQ(PlayerData::UnlockedSets(), std::vector<BallSetID>{BallSetID::FruitFace});
    EXPECT_EQ(PlayerData::InfiniteEnergyEndDate(),
              DateTimeText::ToInvariantString(OstGm::ServerTimeNow().AddSeconds(120)));
    EXPECT_EQ(PlayerData::CurrentLevelRewardIndex(), 1);
}

// A broken table: the suffix of the test's name, the settings key it is stored under, and its
// text.
struct BadTable {
    std::string name;
    std::string key;
    std::string text;
};

// Gives the chest scene one broken table per run. Only one of the two tables is broken each time,
// yet neither chest may load.
class ABadTable : public ChestScene, public testing::WithParamInterface<BadTable> {};

TEST_P(ABadTable, IsLoggedInOneLineByItsKeyAndLeavesTheChestsUnloaded) {
    nlohmann::json settings = RewardsOn();
    settings[GetParam().key] = GetParam().text;
    // Cleared just before the start, so the count below covers loading and the second that
    // follows, in which a repeated attempt would add another error.
    log.Clear();
    Start(settings);
    app.RunFor(1.0);
    EXPECT_FALSE(rewards->IsDataLoaded());
    EXPECT_TRUE(dataLoaded.empty());
    // The skins controller is expected to stay uninitialized too when the reward tables fail.
    EXPECT_FALSE(skins->IsInitialized());
    ASSERT_EQ(log.Count(engine::LogChannel::Error), 1u);
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.channel != engine::LogChannel::Error) continue;
        // The key is looked for in its quotes, as in "starRewards", so the line tells which table
        // is broken.
        EXPECT_NE(entry.text.find("\"" + GetParam().key + "\""), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find('\n'), std::string::npos) << entry.text;
    }
}

// The first two texts are not valid JSON. The other two are, but hold a word where a number
// belongs and an array where an object belongs, so reading the values must fail cleanly as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, ABadTable,
    testing::Values(BadTable{"CutShort", "levelRewards", R"({"progressRewards": [{"req": 5,)"},
                    BadTable{"NotJson", "starRewards", "not a table"},
                    BadTable{"AWordForANumber", "levelRewards", R"({"progressRewards": [{"req": "five"}]})"},
                    BadTable{"AnArray", "starRewards", "[1, 2]"}),
    [](const testing::TestParamInfo<BadTable>& info) { return info.param.name; });

}  // namespace
}  // namespace chests
