/*
 * Runs the game scene without a window and checks the two reward chests of the main menu through
 * what they show. The fixture starts the scene from a settings text and reads a chest by the state
 * of its child objects, while the tests prepare stored player data, play or tap, and let time run
 * before they look again. Stored values are set before the start where the chest has to find them
 * there. Later checks depend on the chest's wait and its bar animation, so the running times are
 * part of what is tested.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ChestScreens.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "core/DateTime.h"
#include "core/DateTimeText.h"
#include "core/ScientificFloat.h"
#include "economy/chests/ChestButtonElement.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/FlowLevels.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"
#include "support/LogCapture.h"

namespace {

constexpr const char* kRewardsOn = R"({"rewardEnabled": true})";
// The chest button's wait before it looks at the progress, and its bar's animation.
constexpr double kStatusSeconds = 0.8;
constexpr double kAnimationSeconds = 1.6;

// The game scene on the main menu with the reward chests switched on by the cached settings.
class ChestSceneTest : public ::testing::Test {
protected:
    // The seed is set before the scene starts, so random draws made during start-up repeat from
    // run to run. An ASSERT that fails in here ends just this helper and not the test that called
    // it.
    void Start(const std::string& settings = kRewardsOn) {
        engine::Random::Shared().Reseed(20261227);
        ASSERT_TRUE(player.Start(settings));
        ASSERT_EQ(GameScenePlayer::ActivePanel(), ContentTypes::MainMenuPanel);
    }

    engine::Transform* Find(const char* chest) {
        ChestButtonElement* button = game_scene::FindNamed<ChestButtonElement>(app.GetScene(), chest);
        return button ? &button->transform() : nullptr;
    }
    // What the chest shows: its bar's text, "open" for the open button, or "" when hidden.
    std::string Shown(const char* chest) {
        // The order of the checks matters: a missing chest gives "no chest", so a test that
        // expects "" cannot pass because the object is gone. ActiveInHierarchy also counts a
        // hidden parent as hidden. The open button is looked at before the label, so a chest with
        // its button on reads "open" whatever its bar says.
        engine::Transform* holder = Find(chest);
        if (!holder) return "no chest";
        engine::Transform* container = holder->Find("Container");
        if (!container || !container->gameObject().ActiveInHierarchy()) return "";
        if (container->Find("Open")->gameObject().ActiveSelf()) return "open";
        return container->Find("Progress/Label")->gameObject().GetComponent<engine::ui::Text>()->GetText();
    }
    // Keeps the texts whose direct parent is named "Amount", which leaves out captions and button
    // texts of the same popup.
    static std::vector<std::string> RewardTexts(PopupView& popup) {
        std::vector<std::string> texts;
        for (engine::ui::Text* text : popup.gameObject().GetComponentsInChildren<engine::ui::Text>())
            if (text->transform().Parent() && text->transform().Parent()->gameObject().Name() == "Amount")
                texts.push_back(text->GetText());
        return texts;
    }
    bool WaitForPopup(bool open) {
        // The conditional binds last: waiting for open needs a view that is there and is the chest
        // popup, waiting for closed needs no active popup view at all. Gives false when ten
        // seconds pass first.
        return app.RunUntil(
            [open] {
                PopupView* view = Nav::Popup()->ActivePopupView();
                return open ? view && view->ContentType == ContentTypes::ChestRewardPopup : view == nullptr;
            },
            10.0);
    }

    // The app must stay declared before the player, which takes a reference to it while being
    // constructed.
    engine::HeadlessApp app;
    GameScenePlayer player{app};
};

TEST_F(ChestSceneTest, ANewPlayersChestsCountFromZero) {
    Start();
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "0/5");
    EXPECT_EQ(Shown(ChestScreens::StarChestName), "0/40");
}

TEST_F(ChestSceneTest, WinningTheFifthLevelMakesTheLevelChestReady) {
    PlayerData::SetPlayerLevel(5);
    Start();
    // Level 5 is the one still to be played, so four are won and the bar reads 4/5.
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "4/5");
    GameController* game = GameController::Instance();
    GameController::SceneValues values;
    values.slider = app.GetScene().FindObjectOfType<NewCarouselSlider>(true);
    // The list holds one level that can be won, so a single throw decides the test. The order is
    // worked out again after the new values are in.
    values.levelDatas.Add(flow::WinnableLevel(5));
    game->SetSceneValues(std::move(values));
    game->DecomposeLevelOrder();

    ASSERT_TRUE(player.TapButton("Play Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
    app.RunFor(2.0);
    player.ThrowAt(0.0f);
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::VictoryPanel));
    ASSERT_TRUE(player.TapButton("Claim Button"));
    ASSERT_TRUE(player.WaitForPanel(ContentTypes::MainMenuPanel));
    EXPECT_EQ(PlayerData::PlayerLevel(), 6);
    // After 0.8 seconds the chest has looked at the progress but its bar is still moving. Another
    // 1.6 seconds bring it to the end, 2.4 in total, and the open button replaces the bar.
    app.RunFor(kStatusSeconds);
    EXPECT_NE(Shown(ChestScreens::LevelChestName), "open") << "the bar moves to 5 first";
    app.RunFor(kAnimationSeconds);
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "open");
}

TEST_F(ChestSceneTest, ClaimingTheThirdLevelEntryGrants24CoinsAndAnHourOfInfiniteEnergy) {
    // Level 16 means 15 levels won, and index 2 picks the third entry, which that count already
    // fills.
    PlayerData::SetPlayerLevel(16);
    PlayerData::SetCurrentLevelRewardIndex(2);
    Start();
    ASSERT_EQ(Shown(ChestScreens::LevelChestName), "open");
    const int coins = PlayerData::CoinAmount();

    ASSERT_TRUE(player.TapButton(std::string(ChestScreens::LevelChestName) + " Button"));
    ASSERT_TRUE(WaitForPopup(true));
    PopupView& popup = *Nav::Popup()->ActivePopupView();
    app.RunFor(1.0);
    EXPECT_TRUE(RewardTexts(popup).empty()) << "the chest is closed";
    ASSERT_TRUE(player.TapButtonOn(popup.gameObject(), "Open Chest Button"));
    app.RunFor(1.0);
    EXPECT_EQ(RewardTexts(popup), (std::vector<std::string>{"24", "60 Minutes"}));
    // Taken just before the tap, so the stored end must lie 3600 seconds later, with one second
    // allowed for the frames between.
    const DateTime claimed = OstGm::ServerTimeNow();
    ASSERT_TRUE(player.TapButtonOn(popup.gameObject(), "Claim Chest Button"));
    ASSERT_TRUE(WaitForPopup(false));

    EXPECT_EQ(PlayerData::CoinAmount(), coins + 24);
    DateTime end;
    ASSERT_TRUE(DateTimeText::TryParseInvariant(PlayerData::InfiniteEnergyEndDate(), end));
    EXPECT_NEAR(std::chrono::duration<double>(end - claimed).count(), 3600.0, 1.0)
        << "an hour from the claim";
    EXPECT_EQ(PlayerData::CurrentLevelRewardIndex(), 3);
    // The claim moves the index to 3 but takes nothing from the count: the same 15 wins are now
    // measured against 20.
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "15/20");
}

TEST_F(ChestSceneTest, TheStarChestIsReadyAtFortyStars) {
    PlayerData::SetScore(ScientificFloat(39));
    Start();
    EXPECT_EQ(Shown(ChestScreens::StarChestName), "39/40");
    PlayerData::SetScore(ScientificFloat(40));
    // Switching the object off and on makes the chest start its look at the score again, after
    // which the wait and the animation have to pass.
    engine::GameObject& star = Find(ChestScreens::StarChestName)->gameObject();
    star.SetActive(false);
    star.SetActive(true);
    app.RunFor(kStatusSeconds + kAnimationSeconds);
    EXPECT_EQ(Shown(ChestScreens::StarChestName), "open");
}

TEST_F(ChestSceneTest, ATableThatDoesNotParseIsLoggedOnceAndTheGameGoesOnWithoutChests) {
    // Capturing starts before the scene does, since the message is expected during start-up.
    test::LogCapture log;
    // The outer settings are valid JSON. The table is a string inside them that breaks off after
    // its opening bracket, so just the inner parse fails.
    Start(R"({"rewardEnabled": true, "levelRewards": "{\"progressRewards\": ["})");
    size_t lines = 0;
    for (const engine::LogEntry& entry : log.Entries())
        lines += entry.text.find("\"levelRewards\"") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // One broken table hides both chests, the star chest included.
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "");
    EXPECT_EQ(Shown(ChestScreens::StarChestName), "");
    ASSERT_TRUE(player.TapButton("Play Button"));
    EXPECT_TRUE(player.WaitForPanel(ContentTypes::InGamePanel));
}

TEST_F(ChestSceneTest, OfflineOnTheBuiltInSettingsTheChestsStayHidden) {
    // These settings lack rewardEnabled, so the chests are not switched on.
    Start("{}");
    app.RunFor(kStatusSeconds);
    EXPECT_EQ(Shown(ChestScreens::LevelChestName), "");
    EXPECT_EQ(Shown(ChestScreens::StarChestName), "");
}

}  // namespace
