/*
 * Checks that the carousel's optional pages follow their switches, including switches that arrive
 * after the pages were built, and that reaching the leaderboard asks an unnamed player for an
 * account. A test sets the switches, calls Build and then sends late settings or events. The
 * switches are shared state outside the fixture, so each test sets the ones it relies on before
 * Build.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "app/MainMenuPages.h"
#include "economy/profile/ProfileController.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "leaderboards/KorLeaderboardController.h"
#include "navigation/CarouselScene.h"
#include "navigation/ContentTypes.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"
#include "services/OstGmGameSettings.h"

namespace carousel {
namespace {

// The carousel with the pages switched by their settings once the game's data has loaded.
class MainMenuPagesTest : public CarouselScene {
protected:
    // The result is dropped: the call is made for its effect, ahead of the settings a test sends.
    MainMenuPagesTest() { OstGm::RemoteSettings(); }

    // The settings travel as JSON text inside a JSON object, hence the dump: the value under
    // "settings" is a string, not a nested object.
    static void ReceiveSettings(const nlohmann::json& settings) {
        OstGm::Initialized.Raise(nlohmann::json{{"settings", settings.dump()}}, OstGmGameSettings());
    }
    static void EnableSettings(bool shop, bool leaderboard, bool skinShop) {
        GameConfig::Instance().ShopEnabled = shop;
        KorLeaderboardController::IsInitialized = leaderboard;
        ReceiveSettings({{"rewardEnabled", skinShop}});
    }

    void StartPages() override {
        // Set before MainMenuPages is added, so the component finds the game's data already
        // loaded.
        GameController::IsInitialized = true;
        slider->gameObject().AddComponent<MainMenuPages>().SetSceneValues(
            slider, &app.GetScene().CreateObject("Profile").AddComponent<ProfileController>());
    }
};

TEST_F(MainMenuPagesTest, ALateRewardSwitchShowsTheSkinShopWithoutARestart) {
    GameConfig::Instance().ShopEnabled = true;
    KorLeaderboardController::IsInitialized = true;
    Build();
    EXPECT_EQ(slider->Pages().size(), 3u);
    EXPECT_FALSE(pages[SkinShop]->gameObject().ActiveSelf());
    EXPECT_FALSE(buttons[SkinShop]->gameObject().ActiveSelf());

    ReceiveSettings({{"rewardEnabled", true}});
    ASSERT_EQ(slider->Pages().size(), 4u);
    EXPECT_EQ(slider->Pages().back(), pages[SkinShop]);
    EXPECT_TRUE(buttons[SkinShop]->gameObject().ActiveSelf());
    EXPECT_EQ(tabBar->Buttons().back(), buttons[SkinShop]);
    // The game page stays in focus at its new position.
    EXPECT_FLOAT_EQ(Position(), 2.0f / 3);
    // The game page has index 2 of four, and 2 / (4 - 1) gives the position of 2/3 above.
    EXPECT_TRUE(slider->ActivePage());

    // The switch is read once: later settings change nothing.
    ReceiveSettings({{"rewardEnabled", false}});
    EXPECT_EQ(slider->Pages().size(), 4u);
}

TEST_F(MainMenuPagesTest, ALateLeaderboardStartShowsItsPage) {
    EnableSettings(true, false, true);
    Build();
    EXPECT_EQ(slider->Pages().size(), 3u);
    // The flag is set before the event is raised, so a listener that reads it finds the new value.
    KorLeaderboardController::IsInitialized = true;
    KorLeaderboardController::Initialized.Raise();
    ASSERT_EQ(slider->Pages().size(), 4u);
    EXPECT_EQ(slider->Pages()[1], pages[Leaderboard]);
    // The leaderboard slips in ahead of the game page, moving it from index 1 to 2, and the
    // position has to follow or another page would come into view.
    EXPECT_FLOAT_EQ(Position(), 2.0f / 3);
}

TEST_F(MainMenuPagesTest, ReachingTheLeaderboardAsksANewPlayerForAnAccount) {
    PopupManager& popups = app.GetScene().CreateObject("Popups").AddComponent<PopupManager>();
    EnableSettings(true, true, true);
    Build();
    Drag(-0.8f);
    EXPECT_EQ(slider->PageIndex(), 1);
    EXPECT_TRUE(popups.ExistsInQueue(ContentTypes::NewPlayerAccountPopup));

    // A player who has named the profile is not asked again.
    popups.EmptyQueue();
    PlayerData::SetChangedProfileNameOnce(true);
    Settle();
    // The game page is opened in between because it is the arrival at the leaderboard that asks.
    slider->OpenPage(pages[Game]);
    slider->OpenPage(pages[Leaderboard]);
    EXPECT_FALSE(popups.ExistsInQueue(ContentTypes::NewPlayerAccountPopup));
}

}  // namespace
}  // namespace carousel
