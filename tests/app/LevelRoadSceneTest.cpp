/*
 * Plays whole rounds in the game scene, from the main menu into a level and back, by winning,
 * losing, pressing back or running out of levels. A test begins with Start, which swaps in its own
 * level records, or with StartOnTheBuiltInLevels, which keeps the scene's own under a fixed random
 * seed. It then taps, throws and waits for a panel by its content type. The results are read from
 * PlayerData's level and energy and from whether a level still exists. Energy is compared with the
 * amount noted before Play, so the starting amount does not matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/FlowLevels.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/OverlayManager.h"
#include "navigation/PanelManager.h"
#include "navigation/PopupManager.h"
#include "platform/Preferences.h"
#include "services/OstGm.h"
#include "services/OstGmPlayerProgress.h"
#include "support/LogCapture.h"

namespace {

// The game scene on the main menu after start-up, playing the given levels; everything is done
// with the pointer and the back key.
class LevelRoadSceneTest : public ::testing::Test {
protected:
    // Key down and key up get a frame each, so the press is seen as held before it is released and
    // a later press counts as a new one.
    void PressBack() {
        engine::Input::InjectKeyDown(engine::Key::Escape);
        app.Step();
        engine::Input::InjectKeyUp(engine::Key::Escape);
        app.Step();
    }

    // Loads the scene and replaces its levels with the given ones, in their order. It has to
    // finish before Play is tapped, and it uses fatal assertions, which end this helper but not
    // the test that called it.
    void Start(std::vector<GameInfo> levels) {
        // Stored before the scene loads, so start-up finds an empty settings object.
        platform::Preferences::SetString("settings", "{}");
        GameScene::Load(app.GetEngine());
        ASSERT_TRUE(app.RunUntil([] { return GameController::IsInitialized; }, 5.0));
        GameController* game = GameController::Instance();
        GameController::SceneValues values;
        // SetSceneValues takes a whole record, so the scene's slider is put into the new one along
        // with the levels.
        values.slider = app.GetScene().FindObjectOfType<NewCarouselSlider>(true);
        for (GameInfo& level : levels) values.levelDatas.Add(std::move(level));
        game->SetSceneValues(std::move(values));
        // Comes after SetSceneValues, so that it works on the levels just given.
        game->DecomposeLevelOrder();
        app.RunFor(2.0);
        ASSERT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    }

    // The game scene on the main menu with its own, built-in levels.
    void StartOnTheBuiltInLevels() {
        // Seeded before the scene starts, so that what start-up and play draw from the shared
        // generator is the same on every run and the played rounds can be relied on to end as
        // expected.
        engine::Random::Shared().Reseed(20261227);
        ASSERT_TRUE(player.Start());
        ASSERT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    }

    // Declared before player, which is built from it and is therefore destroyed first.
    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

TEST_F(LevelRoadSceneTest, PlayWinAndBackToTheMainMenu) {
    Start({flow::WinnableLevel(1), flow::OverflowingLevel(2)});
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    ASSERT_NE(GameScenePlayer::Level(), nullptr);
    app.RunFor(2.0);
    // The throw belongs to the record: one ball at 0 wins a WinnableLevel, as one at 90 loses an
    // OverflowingLevel.
    player.ThrowAt(0.0f);
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::VictoryPanel));
    // The level has already gone from 1 to 2 when the victory panel opens, before the claim button
    // is tapped.
    EXPECT_EQ(PlayerData::PlayerLevel(), 2);
    ASSERT_TRUE(player.TapButton("Claim Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::MainMenuPanel));
    // The level may outlast the change of panel by a frame, so one more is run before looking for
    // it.
    app.Step();
    EXPECT_EQ(GameScenePlayer::Level(), nullptr);
}

TEST_F(LevelRoadSceneTest, PlayLoseAndBackToTheMainMenu) {
    Start({flow::OverflowingLevel(1)});
    const int energy = PlayerData::EnergyAmount();
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(2.0);
    player.ThrowAt(90.0f);
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::DefeatPanel));
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
    // The defeat has cost its one energy by the time the panel is open; claiming is not needed for
    // it.
    EXPECT_EQ(PlayerData::EnergyAmount(), energy - 1);
    ASSERT_TRUE(player.TapButton("Claim Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::MainMenuPanel));
    app.Step();
    EXPECT_EQ(GameScenePlayer::Level(), nullptr);
}

TEST_F(LevelRoadSceneTest, PastTheOrderWithoutARepeatableLevelPlayGoesBackToTheMainMenu) {
    test::LogCapture log;
    // Level 2 lies past an order that holds a single level, and that level is marked as not
    // repeatable, so Play finds nothing to start.
    PlayerData::SetPlayerLevel(2);
    Start({flow::WithId(flow::OverflowingLevel(1), 1, false)});
    std::vector<std::string> opened;
    // Subscribed after Start, so the main menu's opening at start-up is not recorded. An entry in
    // the list therefore shows that a panel opened after that, where checking the active panel
    // alone could not tell a reopened menu from one that never left.
    engine::Subscription panels(Nav::Panel()->Opened,
                                [&](const std::string& type) { opened.push_back(type); });
    ASSERT_TRUE(player.TapButton("Play Button"));
    app.RunFor(3.0);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), ContentTypes::MainMenuPanel) << "the main menu opened again";
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    EXPECT_EQ(GameScenePlayer::Level(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "no repeatable level"));
}

TEST_F(LevelRoadSceneTest, TheFirstBuiltInLevelIsWonByMatchingColours) {
    StartOnTheBuiltInLevels();
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    // The strategy is handed over as a function that picks each throw, and the result is the
    // content type of the panel the round ended on.
    EXPECT_EQ(player.PlayToTheEnd(&GameScenePlayer::NextToItsColour), ContentTypes::VictoryPanel);
    EXPECT_EQ(PlayerData::PlayerLevel(), 2);
}

TEST_F(LevelRoadSceneTest, TheFirstBuiltInLevelIsLostByScatteringColoursUntilTheRingOverflows) {
    StartOnTheBuiltInLevels();
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    // Same seed and level as the winning round; the strategy alone turns the end into a defeat,
    // which leaves the player on level 1.
    EXPECT_EQ(player.PlayToTheEnd(&GameScenePlayer::AwayFromItsColour), ContentTypes::DefeatPanel);
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
}

// Escape in a level leaves it through the game controller as a lost level (one energy, its progress
// step reported as failed): its countdown never fires over the main menu, and Play starts exactly one
// level.
TEST_F(LevelRoadSceneTest, EscapeLeavesTheLevelAndTheNextPlayStartsExactlyOne) {
    Start({flow::WithId(
               LevelRecords::Countdown(LevelRecords::Striped(12), {LevelRecords::Ball(BallId::Green)}, 5), 1),
           flow::WinnableLevel(2)});
    const int energy = PlayerData::EnergyAmount();
    std::vector<bool> gameOvers;
    // Notes every game over for the rest of the test, so a second one from the abandoned level
    // would show up in the count after the long wait.
    engine::Subscription ends(LevelBehaviour::GameOver, [&](bool success) { gameOvers.push_back(success); });
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(1.0);

    PressBack();
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::MainMenuPanel));
    app.Step();
    EXPECT_EQ(GameScenePlayer::Level(), nullptr);
    // Exactly one end, and a lost one: leaving must neither go unreported nor be reported twice.
    EXPECT_EQ(gameOvers, std::vector<bool>{false});
    EXPECT_EQ(PlayerData::EnergyAmount(), energy - 1);
    const OstGmPlayerProgress* progress = OstGm::PlayerProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->NonFinalizedProgress().Empty()) << "the level's progress step was left running";
    EXPECT_EQ(OstGmPlayerProgress::ProgressLevel(), 1) << "a level left is not passed";

    // Past the 5 seconds the countdown had: nothing of the level left comes back.
    app.RunFor(10.0);
    EXPECT_EQ(gameOvers.size(), 1u);
    EXPECT_EQ(PlayerData::EnergyAmount(), energy - 1);
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    EXPECT_EQ(Nav::Popup()->ActiveView(), nullptr) << "a continue offer over the main menu";

    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(1.0);
    // Two here would mean that the level left with Escape had survived beside the new one.
    EXPECT_EQ(app.GetScene().FindObjectsOfType<LevelBehaviour>().size(), 1u);
    EXPECT_EQ(PlayerData::PlayerLevel(), 1);
}

// Back on the defeat panel goes where its claim button goes: the ended level goes with it, so the next
// Play starts one. Back while a won level's bonus runs waits for the victory panel.
TEST_F(LevelRoadSceneTest, BackOnTheDefeatPanelEndsTheLevelAndBackDuringTheWinBonusWaits) {
    Start({flow::OverflowingLevel(1), flow::WinnableLevel(2)});
    const int energy = PlayerData::EnergyAmount();
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(2.0);
    player.ThrowAt(90.0f);
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::DefeatPanel));
    PressBack();
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::MainMenuPanel));
    app.Step();
    EXPECT_EQ(GameScenePlayer::Level(), nullptr);
    EXPECT_EQ(PlayerData::EnergyAmount(), energy - 1) << "one defeat, one energy";

    // The defeat left the player on level 1, the overflowing record, so the winnable second one is
    // chosen by hand.
    PlayerData::SetPlayerLevel(2);
    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(2.0);
    player.ThrowAt(0.0f);
    // Stops as soon as the quests are done, which is before the victory panel opens. The back
    // press has to fall into that gap to test anything.
    ASSERT_TRUE(app.RunUntil([] { return LevelBehaviour::QuestsFinished; }, 10.0));
    PressBack();
    EXPECT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::InGamePanel);
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::VictoryPanel));
    // The win still counts after the back press: level 2 becomes 3.
    EXPECT_EQ(PlayerData::PlayerLevel(), 3);
}

}  // namespace
