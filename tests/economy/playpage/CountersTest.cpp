/*
 * Runs the coin and level labels frame by frame in a headless engine and reads the text they show.
 * Changes to PlayerData are the input, while GameController's flag and event stand for the end of
 * start-up, which the labels wait for.
 */
#include <string>

#include <gtest/gtest.h>

#include "economy/playpage/CoinTextBehaviour.h"
#include "economy/playpage/LevelTextBehaviour.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"

namespace {

class CountersTest : public ::testing::Test {
protected:
    engine::ui::Text& Text(const std::string& name) {
        return app.GetScene().CreateObject(name).AddComponent<engine::ui::Text>();
    }
    CoinTextBehaviour& CoinCounter() {
        engine::ui::Text& text = Text("Coins");
        CoinTextBehaviour& counter = text.gameObject().AddComponent<CoinTextBehaviour>();
        // The text is handed over before any frame runs, so the counter has it from its first
        // update.
        counter.SetSceneValues(&text);
        return counter;
    }

    engine::HeadlessApp app;
};

TEST_F(CountersTest, TheCoinCounterCountsToTheNewBalanceWithinASecond) {
    PlayerData::SetCoinAmount(100);
    GameController::IsInitialized = true;
    CoinTextBehaviour& counter = CoinCounter();
    auto& text = *counter.GetComponent<engine::ui::Text>();
    // Slightly longer than the one-second count, so the last step is surely included.
    app.RunFor(1.1);
    ASSERT_EQ(text.GetText(), "100") << "the first count runs from 0";

    PlayerData::SetCoinAmount(150);
    app.RunFor(0.5);
    // Balances this small are shown as plain digits, so the text parses as a number.
    const int halfway = std::stoi(text.GetText());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 150);
    app.RunFor(0.6);
    EXPECT_EQ(text.GetText(), "150");
}

TEST_F(CountersTest, TwoQuickChangesEndOnTheLaterBalance) {
    PlayerData::SetCoinAmount(0);
    GameController::IsInitialized = true;
    CoinTextBehaviour& counter = CoinCounter();
    auto& text = *counter.GetComponent<engine::ui::Text>();
    app.RunFor(0.1);
    PlayerData::SetCoinAmount(1234);
    app.RunFor(0.3);
    // Arrives while the count to 1234 is still running; that count must not have the last word.
    PlayerData::SetCoinAmount(12345);
    app.RunFor(1.5);
    EXPECT_EQ(text.GetText(), "12.3k");
}

TEST_F(CountersTest, CoinCountersHideAfterStartUpWhenTheShopIsOff) {
    GameConfig::Instance().ShopEnabled = false;
    CoinTextBehaviour& counter = CoinCounter();
    app.Step(3);
    EXPECT_TRUE(counter.gameObject().ActiveSelf()) << "start-up has not finished";
    // The tests that begin before start-up has finished set the flag and also raise the event.
    GameController::IsInitialized = true;
    GameController::Initialized.Raise();
    app.Step(3);
    EXPECT_FALSE(counter.gameObject().ActiveSelf());
}

TEST_F(CountersTest, ALevelLabelFollowsTheLevelAndShowsTheStoredOneAfterStartUp) {
    PlayerData::SetPlayerLevel(7);
    engine::ui::Text& text = Text("Level");
    text.gameObject().AddComponent<LevelTextBehaviour>().SetSceneValues(&text);
    app.Step(3);
    EXPECT_EQ(text.GetText(), "") << "start-up has not finished";
    GameController::IsInitialized = true;
    GameController::Initialized.Raise();
    app.Step(4);
    EXPECT_EQ(text.GetText(), "7");
    PlayerData::SetPlayerLevel(8);
    // No frame runs in between: the label reacts to the level change itself, not to a later
    // update.
    EXPECT_EQ(text.GetText(), "8");
}

}  // namespace
