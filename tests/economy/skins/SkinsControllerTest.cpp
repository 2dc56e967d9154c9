/*
 * Tests the catalogue of ball sets, which is built from the reward tables and splits the sets into
 * progress sets, unlocked by level, and premium sets. The fixture subscribes to the controller's
 * events before anything is built and writes them all into one list, so tests can check what was
 * raised and in which order. A build unlocks all that the current level allows, while later level
 * changes unlock one set at a time. What is unlocked is kept both in the catalogue entries and in
 * PlayerData, and tests that rebuild clear the stored list first.
 */
#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/chests/ChestScene.h"
#include "economy/skins/ProgressSkinSetData.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallContent.h"
#include "gameplay/GameController.h"

namespace chests {
namespace {

using Sets = std::vector<BallSetID>;

// The catalogue built from the reward tables, with the events it raised in order.
class SkinsControllerTest : public ChestScene {
protected:
    // The ball content is registered before the catalogue is built, so the build can find an icon
    // for each known set.
    SkinsControllerTest() { BallContent::Register(); }

    static Sets IdsOf(const std::vector<std::shared_ptr<const SkinSetData>>& entries) {
        Sets ids;
        for (const auto& entry : entries) ids.push_back(entry->SetID);
        return ids;
    }
    // The ids come in catalogue order, not in the order of unlocking.
    Sets Unlocked(UnlockType type) const {
        Sets ids;
        for (const auto& entry : skins->GetSkinSetDataList(type))
            if (entry->IsUnlocked) ids.push_back(entry->SetID);
        return ids;
    }
    int RequiredLevel(BallSetID id) const {
        // The cast gives null for an entry that is not a progress set. The -100 returned then
        // cannot be mistaken for the -1 of the default set.
        const auto* progress = dynamic_cast<const ProgressSkinSetData*>(skins->GetSkinSetData(id).get());
        return progress ? progress->RequiredLevel : -100;
    }
    static nlohmann::json WithLevelTable(const nlohmann::json& entries) {
        nlohmann::json settings = RewardsOn();
        // The table is nested as text: the settings hold a string that itself contains JSON, hence
        // the dump.
        settings["levelRewards"] = nlohmann::json{{"progressRewards", entries}}.dump();
        return settings;
    }
    static nlohmann::json Entry(int req, const std::vector<int>& sets) {
        // A reward of another type stands first, so the build has to look past it to reach the
        // sets, which are the rewards of type 3 with the set's number as subType.
        nlohmann::json rewards = nlohmann::json::array({{{"type", 2}, {"amount", 10}}});
        for (int set : sets) rewards.push_back({{"type", 3}, {"subType", set}});
        return {{"req", req}, {"rewards", rewards}};
    }

    // Declared before the subscriptions that write to it, so it is destroyed after them.
    std::vector<std::string> events;
    engine::Subscription initialized{SkinsController::BallSetsInitialized,
                                     [this] { events.push_back("built"); }};
    engine::Subscription unlocked{SkinsController::BallSetUnlocked, [this](BallSetID id) {
                                      events.push_back("unlocked " + std::to_string(static_cast<int>(id)));
                                  }};
    engine::Subscription refreshed{SkinsController::UnlockedSetsRefreshed,
                                   [this] { events.push_back("refreshed"); }};
    engine::Subscription progress{SkinsController::ProgressHasReward, [this](bool reward) {
                                      events.push_back(reward ? "progress reward" : "no progress reward");
                                  }};
};

TEST_F(SkinsControllerTest, TheFirstRunGivesTheDefaultSetFirstAmongTheProgressSets) {
    SetFirstSession(true);
    Start();
    ASSERT_TRUE(skins->IsInitialized());
    EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Progress)),
              (Sets{BallSetID::Colored, BallSetID::Emoji, BallSetID::Animal, BallSetID::Transport,
                    BallSetID::Gems, BallSetID::Dessert, BallSetID::Donut}));
    EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Premium)),
              (Sets{BallSetID::Cupcake, BallSetID::Fruit, BallSetID::FruitFace, BallSetID::Shield,
                    BallSetID::FarmAnimals, BallSetID::Mixed, BallSetID::SportBalls, BallSetID::Hat}));
    // The default set carries -1, which lies below any level in the table, so it does not depend
    // on the player's progress.
    const std::vector<std::pair<BallSetID, int>> levels{{BallSetID::Colored, -1}, {BallSetID::Emoji, 5},
                                                        {BallSetID::Animal, 10},  {BallSetID::Transport, 20},
                                                        {BallSetID::Gems, 40},    {BallSetID::Dessert, 70},
                                                        {BallSetID::Donut, 100}};
    for (const auto& [id, level] : levels) EXPECT_EQ(RequiredLevel(id), level) << static_cast<int>(id);
    EXPECT_EQ(Unlocked(UnlockType::Progress), Sets{BallSetID::Colored});
    EXPECT_EQ(PlayerData::UnlockedSets(), Sets{BallSetID::Colored});
    EXPECT_EQ(skins->NextProgressRewardLevel(), 5);
    // The default set is unlocked while the build is still going on, so its event comes before the
    // one for the finished catalogue.
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 0", "built", "refreshed"}));
    for (int set = 0; set < kBallSetCount; ++set)
        EXPECT_NE(skins->GetSkinSetData(static_cast<BallSetID>(set))->Image, nullptr) << set;
}

TEST_F(SkinsControllerTest, TheRemoteDefaultSetIsTheFirstRunsSet) {
    SetFirstSession(true);
    nlohmann::json settings = RewardsOn();
    // Number 9 is FruitFace. It takes the place at the head of the progress sets, and Colored
    // moves to the front of the premium sets.
    settings["defaultBallSet"] = 9;
    Start(settings);
    EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Progress)).front(), BallSetID::FruitFace);
    EXPECT_EQ(RequiredLevel(BallSetID::FruitFace), -1);
    EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Premium)).front(), BallSetID::Colored);
    EXPECT_EQ(PlayerData::UnlockedSets(), Sets{BallSetID::FruitFace});
}

TEST_F(SkinsControllerTest, TheLevelAtTheBuildUnlocksEveryProgressSetAtOrBelowIt) {
    struct Case {
        int level;
        Sets unlocked;
        int next;
    };
    // A build counts a level that is just reached: 5 unlocks Emoji, and 20 unlocks the sets at 5,
    // 10 and 20 and leaves 40 as the next. Level 1 unlocks nothing, as no default set is given
    // after the first session. A next level of 0 means that no progress set is left.
    const std::vector<Case> cases{
        {1, {}, 5},
        {5, {BallSetID::Emoji}, 10},
        {20, {BallSetID::Emoji, BallSetID::Animal, BallSetID::Transport}, 40},
        {100,
         {BallSetID::Emoji, BallSetID::Animal, BallSetID::Transport, BallSetID::Gems, BallSetID::Dessert,
          BallSetID::Donut},
         0},
    };
    SetFirstSession(false);
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The stored list is cleared and the level set before the build, so each case starts from
        // its own level and not from the sets of the case before.
        PlayerData::SetUnlockedSets({});
        PlayerData::SetPlayerLevel(c.level);
        skins->Initialize(true);
        EXPECT_EQ(Unlocked(UnlockType::Progress), c.unlocked);
        EXPECT_EQ(skins->NextProgressRewardLevel(), c.next);
        EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Premium)).front(), BallSetID::Colored)
            << "a later run offers the first run's set among the premium sets";
    }
}

TEST_F(SkinsControllerTest, ALevelUpUnlocksTheNextSetOnlyPastItsLevelAndOneSetPerChange) {
    SetFirstSession(false);
    // One level below the first set, so the build itself unlocks nothing.
    PlayerData::SetPlayerLevel(4);
    Start();
    struct Step {
        int level;
        Sets unlocked;
        int next;
        std::vector<std::string> events;
    };
    // A level change, unlike a build, has to go past the set's level: 5 unlocks nothing and 6
    // unlocks Emoji. Level 30 is past both 10 and 20 but brings only Animal, so the next level
    // stays at 20, below the player's own, until the change to 31 brings Transport. Falling back
    // to 29 takes nothing away.
    const std::vector<Step> steps{
        {5, {}, 5, {}},
        {6, {BallSetID::Emoji}, 10, {"refreshed", "unlocked 1", "progress reward"}},
        {30, {BallSetID::Emoji, BallSetID::Animal}, 20, {"refreshed", "unlocked 2", "progress reward"}},
        {31,
         {BallSetID::Emoji, BallSetID::Animal, BallSetID::Transport},
         40,
         {"refreshed", "unlocked 3", "progress reward"}},
        {29, {BallSetID::Emoji, BallSetID::Animal, BallSetID::Transport}, 40, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        // Cleared before the level is set, because the events are raised inside that call.
        events.clear();
        PlayerData::SetPlayerLevel(step.level);
        EXPECT_EQ(Unlocked(UnlockType::Progress), step.unlocked);
        EXPECT_EQ(skins->NextProgressRewardLevel(), step.next);
        EXPECT_EQ(events, step.events);
    }
}

TEST_F(SkinsControllerTest, OnceEveryProgressSetIsUnlockedLevelChangesDoNothing) {
    SetFirstSession(false);
    PlayerData::SetPlayerLevel(100);
    Start();
    // The next level is now 0, and 150 must not count as having passed it.
    ASSERT_EQ(skins->NextProgressRewardLevel(), 0);
    events.clear();
    PlayerData::SetPlayerLevel(150);
    EXPECT_TRUE(events.empty());
}

TEST_F(SkinsControllerTest, OnlyAnEntrysFirstSetIsAProgressSetAndTheFirstEntryNamingASetWins) {
    SetFirstSession(false);
    PlayerData::SetPlayerLevel(5);
    // The sets 7 and 8 are Cupcake and Fruit, and 40 is no known set. Cupcake is named twice, and
    // its required level comes from the first entry, 10, although the second asks for only 3.
    Start(WithLevelTable({Entry(10, {7, 8}), Entry(3, {7}), Entry(12, {40})}));
    EXPECT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Progress)),
              (Sets{BallSetID::Cupcake, static_cast<BallSetID>(40)}));
    EXPECT_EQ(RequiredLevel(BallSetID::Cupcake), 10);
    EXPECT_EQ(Unlocked(UnlockType::Progress), Sets{BallSetID::Cupcake})
        << "the later entry at level 3 unlocks it";
    const Sets premium = IdsOf(skins->GetSkinSetDataList(UnlockType::Premium));
    EXPECT_NE(std::find(premium.begin(), premium.end(), BallSetID::Fruit), premium.end());
    // The 15 known sets less Cupcake leave 14. Fruit stays premium as the second set of its entry,
    // and set 40 is not among the known ones.
    EXPECT_EQ(premium.size(), 14u);
    EXPECT_EQ(skins->GetSkinSetData(static_cast<BallSetID>(40))->Image, nullptr)
        << "no icon for an unknown set";
    // Cupcake's own level of 10 is skipped because the set is already unlocked at level 5, so the
    // entry at 12 comes next.
    EXPECT_EQ(skins->NextProgressRewardLevel(), 12);
}

TEST_F(SkinsControllerTest, UnlockingASetTwiceChangesNothingTheSecondTime) {
    SetFirstSession(false);
    Start();
    events.clear();
    EXPECT_TRUE(skins->UnlockBallSet(BallSetID::Hat, true));
    // The result tells whether the set was newly unlocked. The repeat returns false, raises no
    // events and adds no second entry to the stored list.
    EXPECT_FALSE(skins->UnlockBallSet(BallSetID::Hat, true));
    EXPECT_EQ(events, (std::vector<std::string>{"refreshed", "unlocked 14"}));
    EXPECT_EQ(PlayerData::UnlockedSets(), Sets{BallSetID::Hat});
    EXPECT_EQ(Unlocked(UnlockType::Premium), Sets{BallSetID::Hat});
}

TEST_F(SkinsControllerTest, AServerBuildStartsAgainWhileAnotherBuildKeepsTheCatalogue) {
    SetFirstSession(true);
    Start();
    ASSERT_EQ(IdsOf(skins->GetSkinSetDataList(UnlockType::Progress)).size(), 7u);
    // Starts as true, so a false at the end proves that the handler ran and found the catalogue
    // unfinished.
    bool initializedDuringTheBuild = true;
    engine::Subscription watch(SkinsController::BallSetUnlocked,
                               [&](BallSetID) { initializedDuringTheBuild = skins->IsInitialized(); });
    // Without stored sets the rebuild has the default set to unlock again, which raises the event
    // the watch is waiting for.
    PlayerData::SetUnlockedSets({});
    events.clear();
    rewards->DataLoaded.Raise(true);
    EXPECT_FALSE(initializedDuringTheBuild);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 0", "built", "refreshed"}));
    EXPECT_EQ(skins->GetSkinSetDataList(UnlockType::Progress).size() +
                  skins->GetSkinSetDataList(UnlockType::Premium).size(),
              15u);
    // With false the finished catalogue is kept. A second pass over it that added the sets again
    // would raise the total above 15.
    rewards->DataLoaded.Raise(false);
    EXPECT_EQ(skins->GetSkinSetDataList(UnlockType::Progress).size() +
                  skins->GetSkinSetDataList(UnlockType::Premium).size(),
              15u);
}

TEST_F(SkinsControllerTest, TheActiveSetChangesThroughTheGameAndTheSameSetIsNotReloaded) {
    SetFirstSession(false);
    Start();
    GameController& game = Create<GameController>("Game");
    std::vector<BallSetID> changes;
    engine::Subscription watch(SkinsController::ActiveBallSetChanged,
                               [&](BallSetID id) { changes.push_back(id); });
    EXPECT_EQ(skins->ChangeActiveBallSet(BallSetID::Gems), BallSetID::Gems);
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::Gems);
    EXPECT_TRUE(game.ActiveBallSetChanged());
    // The game takes over the new set here, which clears its changed flag. Choosing Gems again
    // then leaves the flag down, though the controller still raises its event, so two changes are
    // recorded.
    game.ChangeActiveBallSet();
    EXPECT_EQ(skins->ChangeActiveBallSet(BallSetID::Gems), BallSetID::Gems);
    EXPECT_FALSE(game.ActiveBallSetChanged());
    EXPECT_EQ(changes, (Sets{BallSetID::Gems, BallSetID::Gems}));
}

TEST_F(SkinsControllerTest, WithTheChestsSwitchedOffTheCatalogueStaysEmpty) {
    SetFirstSession(true);
    // Without the settings that switch the chests on, no build takes place even in a first
    // session, so the default set is not unlocked either.
    Start({});
    app.RunFor(1.0);
    EXPECT_FALSE(skins->IsInitialized());
    EXPECT_TRUE(skins->GetSkinSetDataList(UnlockType::Premium).empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace chests
