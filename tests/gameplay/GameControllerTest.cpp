/*
 * Runs the game controller from start-up to the end of a level and checks which level it picks,
 * what it refuses and what it logs. A test builds a FlowScene from a level list and a remote
 * settings text, waits for StartUp, then compares the level ids, results and log lines the scene
 * has recorded. Tests that play a level call StartUp before LoadLevel. Player data and the
 * initialised flag are static, so they are reached without the scene and can outlive it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FlowScene.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallFactoryContainer.h"
#include "gameplay/BallObjectFactory.h"

using flow::FlowScene;
using flow::WithId;

namespace {

// OverflowingLevel always makes a repeatable level, so WithId is applied a second time to set the
// flag.
GameInfo Level(int id, bool repeatable = true) {
    return WithId(flow::OverflowingLevel(id), id, repeatable);
}

}  // namespace

TEST(GameController, LevelOrderKeepsTheIdsOfListedLevelsInOrder) {
    // The text is parsed entry by entry: 3 and 2 stay, "x" and the blank are dropped, 99 goes
    // because no such level is listed, and "+2" reads as 2. Repeats are kept, giving 3, 2, 2.
    FlowScene scene({Level(2), Level(3)}, R"({"levelOrder": "3, x,2,, 99 ,+2"})");
    ASSERT_TRUE(scene.StartUp());
    EXPECT_EQ(scene.game->LevelOrder(), (std::vector<std::int32_t>{3, 2, 2}));
}

TEST(GameController, StartUpGivesTheFirstSessionGiftsAndMarksTheBallSetForARebuild) {
    FlowScene scene({Level(1)}, R"({"freeUndoCount": 2, "freePopOneCount": 3, "defaultBallSet": 4})");
    int initialized = 0;
    engine::Subscription counting(scene.game->Initialized, [&] { ++initialized; });
    bool calledInside = false;
    ASSERT_TRUE(scene.StartUp());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 2);
    EXPECT_EQ(PlayerData::PopOneFreeUsages(), 3);
    // The settings text leaves this count out, so the expected gift is the configured value.
    EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), GameConfig::Instance().FreeRainbowBallCount.Value());
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::Gems);
    EXPECT_TRUE(scene.game->ActiveBallSetChanged()) << "the first level always builds the factory";

    bool ran = false;
    GameController::DoAfterDataLoaded(*scene.game, [&] { ran = true; });
    // Copied before the app steps, so it records whether the callback ran inside the call itself.
    calledInside = ran;
    scene.app.Step(3);
    EXPECT_FALSE(calledInside) << "the callback runs from a routine";
    EXPECT_TRUE(ran);

    // Loading a level builds the factory for the selected set, which clears the changed flag.
    scene.game->LoadLevel();
    EXPECT_FALSE(scene.game->ActiveBallSetChanged());
    auto* factory = dynamic_cast<BallObjectFactory*>(&BallFactoryContainer::GetObjectFactory());
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->CurrentBallSetID, BallSetID::Gems);
    scene.game->SetActiveBallSetID(BallSetID::Gems);
    EXPECT_FALSE(scene.game->ActiveBallSetChanged()) << "the set already selected";
    scene.game->SetActiveBallSetID(BallSetID::Hat);
    EXPECT_TRUE(scene.game->ActiveBallSetChanged());
}

TEST(GameController, DataLoadedCallbacksWaitForStartUpAndSkipOwnersThatAreGone) {
    struct Owner : engine::Component {};
    // The flag is static and may still be true from an earlier test. It must be false here, or the
    // callbacks would not have to wait for start-up.
    GameController::IsInitialized = false;
    FlowScene scene({Level(1)});
    auto owner = [&](const char* name) -> Owner& {
        return scene.app.GetScene().CreateObject(name).AddComponent<Owner>();
    };
    std::vector<std::string> ran;
    Owner& kept = owner("kept");
    Owner& goneBefore = owner("gone before start-up");
    GameController::DoAfterDataLoaded(kept, [&] { ran.push_back("waited"); });
    GameController::DoAfterDataLoaded(goneBefore, [&] { ran.push_back("gone before start-up"); });
    // The owner goes while its callback is still waiting, so start-up must drop that callback and
    // run the other.
    engine::Destroy(&goneBefore.gameObject());
    ASSERT_TRUE(scene.StartUp());
    EXPECT_EQ(ran, std::vector<std::string>{"waited"});

    Owner& goneAfter = owner("gone after start-up");
    GameController::DoAfterDataLoaded(kept, [&] { ran.push_back("later"); });
    GameController::DoAfterDataLoaded(goneAfter, [&] { ran.push_back("gone after start-up"); });
    // Start-up is over, but the callback waits for a routine to run it. Destroying the owner
    // before the next step must still cancel it.
    engine::Destroy(&goneAfter.gameObject());
    scene.app.Step(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"waited", "later"}));
}

TEST(GameController, ARemoteDefaultBallSetOutsideTheSetsFallsBackToTheDefaultSet) {
    FlowScene scene({Level(1)}, R"({"defaultBallSet": 15})");
    ASSERT_TRUE(scene.StartUp());
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::Colored);
    EXPECT_TRUE(scene.log.Contains(engine::LogChannel::Warning, "default ball set 15"));
}

TEST(GameController, LoadLevelPlaysTheOrderThenTheSameRepeatableLevelPerPlayerLevel) {
    FlowScene scene({Level(1), Level(2, false), Level(3), Level(4), Level(5)}, R"({"levelOrder": "2,1"})");
    ASSERT_TRUE(scene.StartUp());
    scene.game->LoadLevel();
    ASSERT_EQ(scene.played, std::vector<int>{2});
    ASSERT_NE(scene.Level(), nullptr);
    EXPECT_EQ(scene.driver.Info().levelId, 2);

    std::vector<int> picks;
    // The order holds two entries, so player levels 3, 4 and 9 lie past it and draw from the
    // repeatable levels. Levels 3 and 9 come twice to show that the pick depends on the player
    // level and not on the call.
    for (int level : {3, 4, 3, 9, 9}) {
        scene.played.clear();
        // The running level has to be left first, since a start during a level is refused.
        scene.game->ToMainMenu();
        PlayerData::SetPlayerLevel(level);
        scene.game->LoadLevel();
        ASSERT_EQ(scene.played.size(), 1u);
        EXPECT_NE(scene.played[0], 2) << "level 2 is not repeatable";
        picks.push_back(scene.played[0]);
    }
    EXPECT_EQ(picks[0], picks[2]);
    EXPECT_EQ(picks[3], picks[4]);
}

TEST(GameController, WithoutARepeatableLevelPastTheOrderNothingIsPlayedAndTheErrorSaysWhy) {
    FlowScene scene({Level(1, false)}, R"({"levelOrder": "1"})");
    ASSERT_TRUE(scene.StartUp());
    // The order has one entry, so player level 2 is past its end, and the one listed level can't
    // be repeated.
    PlayerData::SetPlayerLevel(2);
    scene.game->LoadLevel();
    scene.app.Step(3);
    EXPECT_TRUE(scene.played.empty());
    EXPECT_EQ(scene.Level(), nullptr);
    EXPECT_TRUE(scene.log.Contains(engine::LogChannel::Error, "no repeatable level"));
}

TEST(GameController, AnOrderIdMissingFromTheListWarnsAndPlaysARepeatableLevel) {
    FlowScene scene({Level(1), Level(2)}, R"({"levelOrder": "1,2"})");
    ASSERT_TRUE(scene.StartUp());
    GameController::SceneValues values;
    values.levelDatas.Add(Level(1));
    // The list is swapped after start-up, so the order still names level 2 although the list no
    // longer has it. Level 1 is then the sole candidate.
    scene.game->SetSceneValues(std::move(values));
    PlayerData::SetPlayerLevel(2);
    scene.game->LoadLevel();
    EXPECT_TRUE(
        scene.log.Contains(engine::LogChannel::Warning, "There is no such a level with the given ID!!!"));
    EXPECT_EQ(scene.played, std::vector<int>{1});
}

TEST(GameController, ALevelStartWhileALevelRunsIsRefusedAndLeavingItEndsItAsLost) {
    FlowScene scene({Level(1), Level(2)}, R"({"levelOrder": "1,2"})");
    ASSERT_TRUE(scene.StartUp());
    scene.game->LoadLevel();
    LevelBehaviour* running = scene.Level();
    ASSERT_NE(running, nullptr);
    // The refused start must leave things as they were: no new entry in played, the same level
    // object and no second one in the scene.
    scene.game->LoadLevel();
    EXPECT_EQ(scene.played, std::vector<int>{1});
    EXPECT_EQ(scene.Level(), running);
    EXPECT_EQ(scene.app.GetScene().FindObjectsOfType<LevelBehaviour>().size(), 1u);
    EXPECT_TRUE(scene.log.Contains(engine::LogChannel::Error, "a level is already running"));

    scene.game->ToMainMenu();
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false});
    scene.game->LoadLevel();
    EXPECT_EQ(scene.played, (std::vector<int>{1, 1})) << "a level left is played again";
    ASSERT_TRUE(scene.app.RunUntil([&] { return LevelDriver::IsReadyToThrow(*scene.Level()); }, 10.0));
    // The ring is already past its refill target, so a throw at any angle loses; 90 has no special
    // role.
    ASSERT_TRUE(scene.driver.Throw(90.0f));
    // Waits for two results because leaving the first level has already recorded one.
    ASSERT_TRUE(scene.app.RunUntil([&] { return scene.gameOvers.size() == 2; }, 20.0));
    scene.game->ToMainMenu();
    EXPECT_EQ(scene.gameOvers, (std::vector<bool>{false, false})) << "an ended level ends once";
}
