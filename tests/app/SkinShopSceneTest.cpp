/*
 * Plays the skin shop in the full game scene: the random unlock with its price, the offer when
 * coins run short, the use button, the coins for a video and the tab of level rewards. Start
 * stores the unlocked sets and the coins, loads the scene and waits until the tab has its tiles,
 * so a test calls it before anything else. The tests then click real buttons and read tiles,
 * buttons and PlayerData, stepping the app where something takes time. Durations come from the
 * app's own clock, which makes them repeatable.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OstAd.h"
#include "app/GameScene.h"
#include "app/GameScenePlayer.h"
#include "app/GameSceneSupport.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/MovingCrystalAnimator.h"
#include "economy/skins/CoinSkinShopTab.h"
#include "economy/skins/ProgressSkinElement.h"
#include "economy/skins/SkinsController.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/BallNames.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "support/LogCapture.h"

namespace {

using Sets = std::vector<BallSetID>;

// The premium sets of a first run, in catalogue order.
const Sets kPremium{BallSetID::Cupcake,     BallSetID::Fruit, BallSetID::FruitFace,  BallSetID::Shield,
                    BallSetID::FarmAnimals, BallSetID::Mixed, BallSetID::SportBalls, BallSetID::Hat};

// The game scene of a first run with the reward chests, and so the skin shop, switched on, and
// consent stored so rewarded videos play at once.
class SkinShopSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random unlock take the same course in each run.
        engine::Random::Shared().Reseed(11);
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        engine::Application::ClearQuitRequest();
        OstAd::SetUserConsent(1);
        platform::Preferences::SetString("settings", R"({"rewardEnabled": true})");
    }
    // Lifts the forced level, which is process-wide and would otherwise carry over into later
    // tests.
    void TearDown() override { platform::Reachability::Force(std::nullopt); }

    // The premium sets but the last few unlocked.
    void Start(int lockedPremium, int coins) {
        // Takes the locked sets from the end of kPremium: 1 leaves Hat locked, 3 leaves Mixed,
        // SportBalls and Hat. The count must lie between 0 and 8. Stored before the scene loads,
        // so that the tiles are built from it.
        PlayerData::SetUnlockedSets(Sets(kPremium.begin(), kPremium.end() - lockedPremium));
        PlayerData::SetCoinAmount(coins);
        GameScene::Load(app.GetEngine());
        ASSERT_TRUE(app.RunUntil([] { return GameController::IsInitialized; }, 10.0));
        // The tiles are set up some time after the game reports itself ready, and the tests look
        // at them straight away.
        ASSERT_TRUE(app.RunUntil([this] { return Tab().ElementsInitialized(); }, 5.0));
        app.RunFor(0.5);
    }
    // Searches inactive objects as well, so the tab is found while another page is showing.
    CoinSkinShopTab& Tab() { return *app.GetScene().FindObjectOfType<CoinSkinShopTab>(true); }
    // The tile of a set, in either tab.
    SkinElement& Tile(BallSetID id) {
        // Tiles that have no set data yet are passed over. The function has to return a reference,
        // so after a recorded failure it hands back the first tile it finds.
        for (SkinElement* tile : app.GetScene().FindObjectsOfType<SkinElement>(true))
            if (tile->SkinSetData && tile->SkinSetData->SetID == id) return *tile;
        ADD_FAILURE() << "no tile of set " << BallNames::Name(id);
        return *app.GetScene().FindObjectOfType<SkinElement>(true);
    }
    engine::GameObject& Find(const std::string& name) {
        return game_scene::NamedObject(app.GetScene(), name);
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    void Click(const std::string& name) { Find(name).GetComponent<engine::ui::Button>()->Click(); }
    std::string Price() {
        return Find("Unlock Random Button")
            .transform()
            .Find("Amount")
            ->gameObject()
            .GetComponentInChildren<engine::ui::Text>()
            ->GetText();
    }
    static bool Unlocked(BallSetID id) {
        const Sets& unlocked = PlayerData::UnlockedSets();
        return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
    }
    static int UnlockedCount() { return static_cast<int>(PlayerData::UnlockedSets().size()); }
    // Runs the random unlock to its end; how often the set's tile lit up, and for how long it ran.
    std::pair<int, double> RunUnlock(BallSetID watched) {
        // Counts the changes from dark to lit, not the lit frames: on, on, off, on gives 2. A tile
        // already lit at the first look counts as one.
        int lit = 0;
        bool wasLit = false;
        const double start = app.GetClock().MonotonicSeconds();
        // The limit of 10 seconds ends the loop if the unlock does not finish. The time runs from
        // this call, not from the click that began the unlock.
        while (Tab().IsUnlocking() && app.GetClock().MonotonicSeconds() - start < 10.0) {
            app.Step();
            const bool isLit = Tile(watched)._highlight->ActiveSelf();
            lit += isLit && !wasLit;
            wasLit = isLit;
        }
        return {lit, app.GetClock().MonotonicSeconds() - start};
    }
    // True while at least one coin is still on its way.
    bool CoinsFlying() {
        for (const auto& crystal : MovingCrystalAnimator::Instance()->_crystals)
            if (crystal->ActiveSelf()) return true;
        return false;
    }

    engine::HeadlessApp app;
    test::LogCapture log;
};

TEST_F(SkinShopSceneTest, TheLastLockedSetIsHighlightedSevenTimesUnlockedAndTheButtonsGo) {
    Start(1, 70);
    // The tab has a tile for each premium set, locked or not.
    EXPECT_EQ(Tab().Elements().size(), kPremium.size());
    EXPECT_TRUE(Shown("Get Coin Button"));
    Click("Unlock Random Button");
    EXPECT_TRUE(Shown("Unlock Blocker"));
    const auto [lit, seconds] = RunUnlock(BallSetID::Hat);
    // With one set left, each highlight of the random show falls on it, so its tile alone tells
    // the number of steps: 7 in 2.8 seconds, or 0.4 seconds each.
    EXPECT_EQ(lit, 7);
    EXPECT_NEAR(seconds, 2.8, 0.05);
    EXPECT_TRUE(Unlocked(BallSetID::Hat));
    EXPECT_FALSE(Tile(BallSetID::Hat)._highlight->ActiveSelf());
    EXPECT_TRUE(Tile(BallSetID::Hat)._openContainer->ActiveSelf());
    EXPECT_FALSE(Tile(BallSetID::Hat)._closeContainer->ActiveSelf());
    // The first unlock costs 50: 70 - 50 = 20. Seven premium sets were already unlocked, so the
    // price does not follow from their number.
    EXPECT_EQ(PlayerData::CoinAmount(), 20);
    // Nothing is left to unlock, so the way to pay and the way to earn coins for it both go.
    EXPECT_FALSE(Shown("Unlock Random Button"));
    EXPECT_FALSE(Shown("Get Coin Button"));
    EXPECT_FALSE(Shown("Unlock Blocker"));
}

TEST_F(SkinShopSceneTest, APressDuringTheShowDoesNothingAndThePriceDoublesWithEachUnlock) {
    Start(3, 500);
    EXPECT_EQ(Price(), "50");
    const int before = UnlockedCount();
    Click("Unlock Random Button");
    // Leaves the show running, so that the second press falls in the middle of it.
    app.RunFor(1.0);
    Click("Unlock Random Button");
    const auto [lit, seconds] = RunUnlock(BallSetID::Hat);
    // 2.8 seconds less the 1.0 already run. A press that restarted the show would leave the full
    // 2.8 here.
    EXPECT_NEAR(seconds, 1.8, 0.05) << "the first show runs on, alone";
    EXPECT_EQ(UnlockedCount(), before + 1);
    // Charged once: 500 - 50. A second charge for the ignored press would show here.
    EXPECT_EQ(PlayerData::CoinAmount(), 450);
    EXPECT_EQ(Price(), "100");

    Click("Unlock Random Button");
    RunUnlock(BallSetID::Hat);
    EXPECT_EQ(UnlockedCount(), before + 2);
    // The second unlock takes the doubled price: 450 - 100 = 350.
    EXPECT_EQ(PlayerData::CoinAmount(), 350);
    EXPECT_EQ(Price(), "200");
    EXPECT_TRUE(Shown("Unlock Random Button")) << "one set is left";
}

TEST_F(SkinShopSceneTest, CoinsShortOfThePriceOfferTheCheapestPackThatCoversIt) {
    // One coin short of the first price of 50.
    Start(2, 49);
    const int before = UnlockedCount();
    Click("Unlock Random Button");
    // The refusal comes within the click: no show starts and no blocker is raised, so neither
    // needs a wait.
    EXPECT_FALSE(Tab().IsUnlocking());
    EXPECT_FALSE(Shown("Unlock Blocker"));
    EXPECT_TRUE(log.Contains("Not Enough Coins"));
    ASSERT_TRUE(app.RunUntil(
        [] { return Nav::Popup()->CompareActiveContentType(BuyCoinPopupParams::ContentType); }, 2.0));
    // Points into the params of the open popup, so it is read before CloseNow further down.
    const auto* offer = dynamic_cast<const BuyCoinPopupParams*>(Nav::Popup()->ActiveParams().get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->CoinPackId, "ringballs.coins.small");
    EXPECT_EQ(offer->CoinPackAmount, "1000");
    EXPECT_EQ(UnlockedCount(), before);
    EXPECT_EQ(PlayerData::CoinAmount(), 49);
    Nav::Popup()->CloseNow();

    // Coins equal to the price are enough.
    PlayerData::SetCoinAmount(50);
    // The same button at exactly 50 coins: the comparison must let an equal amount through, and
    // the balance ends at 0.
    Click("Unlock Random Button");
    EXPECT_TRUE(Tab().IsUnlocking());
    RunUnlock(BallSetID::Hat);
    EXPECT_EQ(UnlockedCount(), before + 1);
    EXPECT_EQ(PlayerData::CoinAmount(), 0);
}

TEST_F(SkinShopSceneTest, TheUseButtonMovesTheMarkAndTheNextLevelPlaysWithTheSet) {
    // Locks Hat alone, so Cupcake can be used without an unlock.
    Start(1, 0);
    EXPECT_TRUE(Tile(BallSetID::Colored).IsCurrentlySelectedOne) << "the first run's set";
    EXPECT_FALSE(Tile(BallSetID::Colored).useButton->gameObject().ActiveSelf());
    SkinElement& cupcake = Tile(BallSetID::Cupcake);
    ASSERT_TRUE(cupcake.useButton->gameObject().ActiveInHierarchy());
    cupcake.useButton->Click();
    // The mark and the use button trade places on both tiles within the click: the chosen tile
    // gains the mark and loses its button, the former one the reverse.
    EXPECT_TRUE(cupcake._selectedMark->ActiveSelf());
    EXPECT_FALSE(cupcake.useButton->gameObject().ActiveSelf());
    EXPECT_FALSE(Tile(BallSetID::Colored)._selectedMark->ActiveSelf());
    EXPECT_TRUE(Tile(BallSetID::Colored).useButton->gameObject().ActiveSelf());
    EXPECT_EQ(PlayerData::SelectedSet(), BallSetID::Cupcake);

    Click("Play Button");
    // The level has to be built before its balls can be read.
    ASSERT_TRUE(app.RunUntil(&GameScenePlayer::ReadyToThrow, 15.0));
    // Counts the balls compared. Balls whose name has no sprite in this set are skipped, so
    // without the count a level of nothing but such balls would pass unchecked.
    int drawn = 0;
    for (const BallBehaviour* ball : GameScenePlayer::Level()->Balls) {
        const std::string colour(BallNames::Name(ball->State.BallId));
        const auto sprite = engine::Resources::FindSprite("BallSets/Cupcake/SetIcons/BallSprites/" + colour);
        if (!sprite) continue;
        ++drawn;
        EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->GetSprite(), sprite) << colour;
    }
    EXPECT_GT(drawn, 0);
}

TEST_F(SkinShopSceneTest, TheVideoCoinsArriveWithTheFirstCoinAndTheButtonReturnsAfterTheLast) {
    Start(1, 10);
    // A click before a video is ready would not test the reward, so the wait comes first.
    ASSERT_TRUE(app.RunUntil([] { return OstAd::Instance()->IsRewardedVideoReady(); }, 20.0));
    engine::ui::Button& button = *Find("Get Coin Button").GetComponent<engine::ui::Button>();
    EXPECT_EQ(button.gameObject()
                  .transform()
                  .Find("Amount")
                  ->gameObject()
                  .GetComponentInChildren<engine::ui::Text>()
                  ->GetText(),
              "+30");
    button.Click();
    // Blocked from the click until the last coin lands, so a second video cannot be started
    // meanwhile.
    EXPECT_FALSE(button.Interactable());
    ASSERT_TRUE(
        app.RunUntil([] { return MovingCrystalAnimator::Instance()->_crystals.front()->ActiveSelf(); }, 10.0))
        << "the video ends and the coins set out";
    EXPECT_EQ(PlayerData::CoinAmount(), 10) << "not when the video ends";
    // Waits for the first change of the balance, then expects the whole sum: 10 + 30 = 40 arrives
    // in one piece with the first coin, while others are still flying.
    ASSERT_TRUE(app.RunUntil([] { return PlayerData::CoinAmount() != 10; }, 3.0));
    EXPECT_EQ(PlayerData::CoinAmount(), 40);
    EXPECT_TRUE(CoinsFlying());
    EXPECT_FALSE(button.Interactable());
    // The button comes back when the flight is over, and the balance must still be 40, so the
    // later coins add nothing.
    ASSERT_TRUE(app.RunUntil([&] { return button.Interactable(); }, 3.0));
    EXPECT_FALSE(CoinsFlying());
    EXPECT_EQ(PlayerData::CoinAmount(), 40);
}

TEST_F(SkinShopSceneTest, TheLevelsTabShowsEachRequiredLevelAndALevelUpLightsTheBadge) {
    Start(1, 0);
    const std::vector<std::pair<BallSetID, std::string>> expected{
        {BallSetID::Colored, "-1"},   {BallSetID::Emoji, "5"}, {BallSetID::Animal, "10"},
        {BallSetID::Transport, "20"}, {BallSetID::Gems, "40"}, {BallSetID::Dessert, "70"},
        {BallSetID::Donut, "100"}};
    for (const auto& [set, level] : expected) {
        // The cast to a reference throws when a tile is of another kind, so it also checks that
        // these sets sit on level tiles.
        auto& tile = dynamic_cast<ProgressSkinElement&>(Tile(set));
        EXPECT_EQ(tile._unlockText->GetText(), level) << BallNames::Name(set);
    }
    EXPECT_FALSE(Shown("Progress Reward Badge"));
    // The bound is strict: Emoji asks for level 5, so level 5 leaves it locked and level 6 unlocks
    // it.
    PlayerData::SetPlayerLevel(5);
    EXPECT_FALSE(Shown("Progress Reward Badge")) << "a set unlocks past its level";
    PlayerData::SetPlayerLevel(6);
    // No frame is stepped after the level is set, so the badge, the unlocked set and the tile must
    // follow within the call.
    EXPECT_TRUE(Shown("Progress Reward Badge"));
    EXPECT_TRUE(Unlocked(BallSetID::Emoji));
    EXPECT_TRUE(Tile(BallSetID::Emoji)._openContainer->ActiveSelf());
}

}  // namespace
