/*
 * Plays levels from start-up through loading and throwing to victory, defeat or undo, and checks
 * what remains in PlayerData and in the live game state. FlowScene supplies the game, the driver
 * that throws and the lists of raised events. A throw is made only once WaitUntilReady has
 * succeeded, and game over is awaited with a time limit so that a stuck level fails the test
 * instead of hanging it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "FlowScene.h"
#include "gamedata/PlayerData.h"
#include "gameplay/UndoElement.h"

using flow::FlowScene;
using flow::WithId;

TEST(LevelFlow, PlayToVictoryRaisesTheLevelAndReturnsToTheMainMenu) {
    FlowScene scene({flow::WinnableLevel(1), flow::OverflowingLevel(2)});
    ASSERT_TRUE(scene.StartUp());
    scene.game->LoadLevel();
    ASSERT_NE(scene.Level(), nullptr);
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    ASSERT_TRUE(scene.driver.Throw(0.0f));
    ASSERT_TRUE(scene.app.RunUntil([&] { return !scene.gameOvers.empty(); }, 20.0));
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{true});
    EXPECT_EQ(PlayerData::PlayerLevel(), 2);
    EXPECT_TRUE(PlayerData::IsPlayedFirstTime());

    scene.game->ToMainMenu();
    // The level is checked for removal only after a step has run.
    scene.app.Step();
    EXPECT_EQ(scene.Level(), nullptr);
    scene.game->LoadLevel();
    EXPECT_EQ(scene.played, (std::vector<int>{1, 2})) << "the next level of the order";
}

TEST(LevelFlow, PlayToDefeatKeepsThePlayerLevel) {
    FlowScene scene({flow::OverflowingLevel(1)});
    ASSERT_TRUE(scene.StartUp());
    int resets = 0;
    // Subscribed before the level loads, so a reset raised at any point of the run is counted, and
    // exactly one is expected.
    engine::Subscription counting(PlayerData::SessionReset, [&] { ++resets; });
    scene.game->LoadLevel();
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    ASSERT_TRUE(scene.driver.Throw(90.0f));
    ASSERT_TRUE(scene.app.RunUntil([&] { return !scene.gameOvers.empty(); }, 20.0));
    EXPECT_EQ(scene.gameOvers, std::vector<bool>{false});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
}

TEST(LevelFlow, AThrowIsStagedAndCommittedSoUndoRestoresTheStateBeforeIt) {
    FlowScene scene({WithId(
        LevelRecords::Moves(LevelRecords::Striped(8),
                            {LevelRecords::Ball(BallId::Green), LevelRecords::Ball(BallId::Blue)}, 10),
        1)});
    ASSERT_TRUE(scene.StartUp());
    scene.game->LoadLevel();
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    ASSERT_TRUE(scene.driver.Throw(45.0f));
    // The second wait lets the throw finish and its snapshot be committed. One of ten balls is
    // used, so 9 remain until the undo brings back 10.
    ASSERT_TRUE(scene.driver.WaitUntilReady());
    GameInfo& info = scene.driver.Info();
    EXPECT_EQ(info.UndoStack.Count(), 1);
    EXPECT_EQ(info.CurrentState.RemainingBalls, 9);

    UndoElement::UndoUsed.Raise();
    EXPECT_EQ(info.UndoStack.Count(), 0) << "undone once, not twice";
    EXPECT_EQ(info.CurrentState.RemainingBalls, 10);
    EXPECT_EQ(info.CurrentState.Balls.size(), 8u);
}
