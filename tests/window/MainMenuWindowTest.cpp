/*
 * Plays the main menu through real clicks and checks both the game's state and the pixels drawn.
 * SetUp starts a local server, points the game at it through environment variables, opens the
 * window and waits until the game is logged in and on its main menu. The tests then click objects
 * by name, let frames run, and compare what the game holds with what is on screen. Waits through
 * the session count the frames' simulated time, while the login is waited for in wall time.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenPicture.h"
#include "WindowSession.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "app/ScreenWidgets.h"
#include "economy/profile/SettingsPopup.h"
#include "economy/rewards/RewardModel.h"
#include "economy/rewards/RewardSourceType.h"
#include "economy/skins/SkinElement.h"
#include "economy/skins/SkinShopTab.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallNames.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "leaderboards/LeagueReward.h"
#include "leaderboards/LeagueRewardPopupParams.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"
#include "services/GameSetup.h"
#include "services/OstGm.h"
#include "support/ServerProcess.h"

namespace {

constexpr double kStartSeconds = 10.0;
constexpr double kLookSeconds = 2.0;
constexpr double kPanelSeconds = 15.0;
// The random unlock's show is 2.8 seconds.
constexpr double kUnlockSeconds = 3.5;
constexpr auto kLoginLimit = std::chrono::seconds(20);
constexpr engine::Color kTextColour{1.0f, 1.0f, 1.0f, 1.0f};

// The object must have a RectTransform; the result is not checked for null.
engine::ScreenRect BoundsOf(const engine::GameObject& object) {
    return object.GetComponent<engine::ui::RectTransform>()->ScreenBounds();
}

// The game in a real window under a virtual display, logged in to the local game-manager server,
// which switches on the leaderboards, the reward chests with the skin shop and the hourly reward.
class MainMenuWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the draws from the shared generator the same on each run.
        engine::Random::Shared().Reseed(20261228);
        platform::AppInfo::SetPlatform(platform::RuntimePlatform::Desktop);
        platform::Preferences::SetString("settings", "{}");
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The address exists only after a successful Start, and the variables are set before the
        // session opens and the scene loads. The last argument, 1, replaces values already set.
        setenv(GameSetup::kBaseUrlVariable, server.TrackerUrl().c_str(), 1);
        setenv(GameSetup::kGameIdVariable, std::to_string(test::ServerProcess::kGameId).c_str(), 1);
        setenv(GameSetup::kSecretKeyVariable, test::ServerProcess::kSecretKey, 1);
        ASSERT_TRUE(session.Open(error)) << error;
        GameScene::Load(session.GetEngine());
        // The server answers in real time, whatever the frames' clock says.
        const auto limit = std::chrono::steady_clock::now() + kLoginLimit;
        while (OstGm::Status() != OstGm::InitializationStatus::Initialized &&
               std::chrono::steady_clock::now() < limit) {
            // Frames must keep running during the login, and the short sleep keeps the loop from
            // spinning while the server works.
            session.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(OstGm::Status(), OstGm::InitializationStatus::Initialized) << server.Log();
        // Both conditions are needed: the controller has finished initializing and the main menu
        // is the active panel.
        ASSERT_TRUE(session.RunUntil(
            [] {
                return GameController::IsInitialized &&
                       GameScenePlayer::ActivePanel() == ContentTypes::MainMenuPanel;
            },
            kStartSeconds));
        session.RunFor(kLookSeconds);
    }

    engine::Scene& Scene() { return session.GetEngine().GetScene(); }
    // Throws instead of asserting, since a fatal assertion cannot be used in a function that
    // returns a value. The test framework turns the exception into a failure of the running test.
    engine::GameObject& Named(const std::string& name) {
        engine::ui::RectTransform* rect = game_scene::FindNamed<engine::ui::RectTransform>(Scene(), name);
        if (!rect) throw std::runtime_error("nothing named " + name + " is shown");
        return rect->gameObject();
    }
    void ClickOn(const std::string& name) { session.Click(BoundsOf(Named(name)).Center()); }
    void ClickOn(const engine::GameObject& object) { session.Click(BoundsOf(object).Center()); }
    // The tiles on screen, of the tab shown.
    std::vector<const SkinElement*> ShownTiles() {
        std::vector<const SkinElement*> shown;
        for (const SkinShopTab* tab : Scene().FindObjectsOfType<SkinShopTab>(true))
            for (const engine::ObjectRef<SkinElement>& tile : tab->Elements())
                if (tile && tile->gameObject().ActiveInHierarchy()) shown.push_back(tile.Get());
        return shown;
    }
    std::string TextOf(const std::string& name) {
        return Named(name).GetComponentInChildren<engine::ui::Text>()->GetText();
    }
    ScreenPicture Capture(const std::string& file) {
        return ScreenPicture::Kept(session.CaptureFrame(), file);
    }

    // The order matters: the server needs the folder's path when it is built, and destruction runs
    // backwards, so the window goes first, then the server is stopped, then the folder goes.
    test::TempFolder folder;
    test::ServerProcess server{folder.Path()};
    WindowSession session;
};

TEST_F(MainMenuWindow, TheHourlyRewardIsClaimedWithAClickAndCountsDown) {
    ClickOn("Hourly Claim Button");
    session.RunFor(1.0);
    ASSERT_FALSE(game_scene::FindNamed<engine::ui::Button>(Scene(), "Hourly Claim Button"));
    const std::string first = TextOf("Remaining Time");
    // Finding the text at position 0 makes this a prefix test. "89M 5" leaves the last digit of
    // the seconds open, so it accepts 50 to 59, and the text may tick between the two readings
    // without leaving that range.
    EXPECT_EQ(first.rfind("REWARD IN: 89M 5", 0), 0u) << first;
    session.RunFor(2.0);
    const std::string later = TextOf("Remaining Time");
    // The same text twice would mean that the countdown stands still.
    EXPECT_NE(later, first);
    EXPECT_EQ(later.rfind("REWARD IN: 89M 5", 0), 0u) << later;

    const ScreenPicture picture = Capture("window-hourly-reward.png");
    // Glyphs fill little of their box, so more than 2 percent of pixels near the text colour is
    // enough to show that it was drawn.
    EXPECT_GT(picture.ShareNear(BoundsOf(Named("Remaining Time")), kTextColour, 0.1f), 0.02f)
        << "the countdown is not drawn";
}

TEST_F(MainMenuWindow, TheSkinShopShowsFifteenSetsAndTheOneWonAndUsedPlaysInTheNextLevel) {
    ClickOn("SkinShop Tab");
    session.RunFor(kLookSeconds);
    std::set<BallSetID> sets;
    std::set<const engine::Sprite*> icons;
    // Called once for each of two tabs, it adds to the same two containers. As these are sets,
    // repeats collapse, and the counts of 15 below hold only if the tabs together show 15
    // different sets with 15 different icons.
    const auto look = [&](const std::string& file) {
        const ScreenPicture picture = Capture(file);
        const std::vector<const SkinElement*> tiles = ShownTiles();
        EXPECT_FALSE(tiles.empty()) << file;
        for (const SkinElement* tile : tiles) {
            sets.insert(tile->SkinSetData->SetID);
            icons.insert(tile->_skinSetImage->GetSprite().get());
            // If 90 percent or more of the icon's area has the card's colour, just the bare card
            // is seen there.
            EXPECT_LT(picture.ShareNear(BoundsOf(tile->_skinSetImage->gameObject()),
                                        ScreenWidgets::kCardColor, 0.05f),
                      0.9f)
                << BallNames::Name(tile->SkinSetData->SetID) << "'s icon is not drawn";
        }
    };
    look("window-skin-shop-coins.png");
    ClickOn("Levels Tab");
    session.RunFor(kLookSeconds);
    look("window-skin-shop-levels.png");
    EXPECT_EQ(sets.size(), 15u);
    EXPECT_EQ(icons.size(), 15u);

    ClickOn("Coins Tab");
    session.RunFor(kLookSeconds);
    // A copy taken before the unlock, which is how the new set is told from those already owned.
    const std::vector<BallSetID> before = PlayerData::UnlockedSets();
    PlayerData::SetCoinAmount(500);
    ClickOn("Unlock Random Button");
    session.RunFor(kUnlockSeconds);
    // The unlock takes 50 coins from the 500 set above.
    EXPECT_EQ(PlayerData::CoinAmount(), 450);
    const SkinElement* won = nullptr;
    const auto among = [](const std::vector<BallSetID>& sets, BallSetID set) {
        return std::find(sets.begin(), sets.end(), set) != sets.end();
    };
    // The tile won is one on the shown tab whose set is unlocked now but was not in the earlier
    // list.
    for (const SkinElement* tile : ShownTiles())
        if (among(PlayerData::UnlockedSets(), tile->SkinSetData->SetID) &&
            !among(before, tile->SkinSetData->SetID))
            won = tile;
    ASSERT_NE(won, nullptr) << "no set was won";
    // Copied out, because the set is still needed in the level, after the shop has been left.
    const BallSetID set = won->SkinSetData->SetID;
    Capture("window-skin-shop-won.png");
    ASSERT_TRUE(won->useButton->gameObject().ActiveInHierarchy());
    ClickOn(won->useButton->gameObject());
    session.RunFor(1.0);
    // The choice is checked twice, in the player's data and in the mark shown on the tile.
    EXPECT_EQ(PlayerData::SelectedSet(), set);
    EXPECT_TRUE(won->_selectedMark->ActiveInHierarchy());

    ClickOn("Game Tab");
    session.RunFor(kLookSeconds);
    ClickOn("Play Button");
    ASSERT_TRUE(session.RunUntil(&GameScenePlayer::ReadyToThrow, kPanelSeconds));
    Capture("window-skin-shop-next-level.png");
    int drawn = 0;
    for (const BallBehaviour* ball : GameScenePlayer::Level()->Balls) {
        const std::string colour(BallNames::Name(ball->State.BallId));
        const auto sprite = engine::Resources::FindSprite("BallSets/" + std::string(BallNames::Name(set)) +
                                                          "/SetIcons/BallSprites/" + colour);
        // A ball whose name has no sprite in this set has nothing to be compared with and is
        // passed over.
        if (!sprite) continue;
        ++drawn;
        EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->GetSprite(), sprite) << colour;
    }
    // Without this, the loop would pass even if it had compared no ball at all.
    EXPECT_GT(drawn, 0) << "no ball of " << BallNames::Name(set) << " in the ring";
}

TEST_F(MainMenuWindow, TheSettingsPopupCyclesTheAvatarFlipsVibrationAndCloses) {
    // Taken before the popup opens, as the picture that the later one is compared with.
    const ScreenPicture menu = Capture("window-settings-menu.png");
    ClickOn("Settings Button");
    session.RunFor(kLookSeconds);
    // Searches the scene anew on each call, so after the close it reports what is shown then and
    // does not rely on the old pointer.
    const auto shownPopup = [&]() -> SettingsPopup* {
        const std::vector<SettingsPopup*> shown = Scene().FindObjectsOfType<SettingsPopup>();
        return shown.empty() ? nullptr : shown.front();
    };
    SettingsPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr) << "the settings popup is not shown";
    const ScreenPicture shown = Capture("window-settings-popup.png");
    const engine::ScreenRect row = BoundsOf(Named("Vibration"));
    // The two checks go together: less than half of the row may still look like the menu, and over
    // 30 percent must have the card's colour. A change alone could come from something else drawn
    // there.
    EXPECT_LT(shown.ShareLike(menu, row, 0.05f), 0.5f) << "the popup's card is not drawn";
    EXPECT_GT(shown.ShareNear(row, ScreenWidgets::kCardColor, 0.05f), 0.3f)
        << "the popup's card is not drawn";

    const auto avatar = [&] { return Named("Avatar").GetComponent<engine::ui::Image>()->GetSprite(); };
    const auto before = avatar();
    const int index = popup->CurrentProfileSpriteIndex();
    ClickOn("Next Avatar");
    session.RunFor(0.5);
    // The index shows that the popup moved on, and the sprite that the new avatar reached the
    // picture.
    EXPECT_NE(popup->CurrentProfileSpriteIndex(), index);
    EXPECT_NE(avatar(), before);

    const bool vibration = PlayerData::Instance().Vibration();
    ClickOn("Vibration Toggle");
    session.RunFor(0.5);
    // Compared with the value read before the click, so the test holds whichever way the setting
    // starts.
    EXPECT_NE(PlayerData::Instance().Vibration(), vibration);

    ClickOn(popup->CloseButton->gameObject());
    session.RunFor(kLookSeconds);
    EXPECT_EQ(shownPopup(), nullptr) << "the popup stays open";
}

TEST_F(MainMenuWindow, TheLeagueRewardPopupsClaimRaisesTheCoinCounterByItsCoins) {
    const ScreenPicture menu = Capture("window-league-reward-menu.png");
    RewardModel reward;
    reward.SourceType = RewardSourceType::Leaderboard;
    reward.SourceId = 1;
    reward.CustomReward = std::make_shared<LeagueReward>(2, 3, 250.0f);
    const int before = PlayerData::CoinAmount();
    // The popup is registered directly with a reward built here, so the test needs no league to
    // end on the server.
    Nav::Popup()->Register(std::make_shared<LeagueRewardPopupParams>(reward));
    const auto shown = [] { return Nav::Popup()->CompareActiveContentType(ContentTypes::LeagueRewardPopup); };
    ASSERT_TRUE(session.RunUntil(shown, kLookSeconds));
    // Runs on after the popup becomes active, to give it time to appear before the picture is
    // taken.
    session.RunFor(kLookSeconds);
    const ScreenPicture popup = Capture("window-league-reward-popup.png");
    EXPECT_LT(popup.ShareLike(menu, BoundsOf(Named("Coin Icon")), 0.05f), 0.5f) << "the popup is not drawn";

    ClickOn("Claim Button");
    session.RunFor(kLookSeconds);
    EXPECT_FALSE(shown()) << "the claim did not close the popup";
    // Measured against the amount before the claim: a start of 40 coins would have to end at 290.
    // The next check expects the same number in the counter's text.
    EXPECT_EQ(PlayerData::CoinAmount(), before + 250);
    EXPECT_EQ(TextOf("Coins"), std::to_string(before + 250));
}

}  // namespace
