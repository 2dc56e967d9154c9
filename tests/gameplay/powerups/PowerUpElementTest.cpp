/*
 * Checks the undo, bomb and rainbow buttons from click to effect: a click spends a free use, asks
 * the shop for a purchase, or plays a rewarded video, and does nothing while the ring is busy.
 * Rules common to the three run as parameterised tests over ElementCase; the rest cover the way
 * each button comes back, the prices and the video. Effects are read from the events counted in
 * uses, from PlayerData and from a recording economy. The last test plays a real level, to see a
 * video pay out in the middle of a throw.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/ItemSale.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/IGameEconomy.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/UndoElement.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/powerups/PowerUpScene.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "gameplay/throwing/ThrowingBallController.h"
#include "navigation/PopupManager.h"

namespace {

using powerups::Uses;

// The buttons with a recording economy: what they ask of the shop.
class PowerUpTest : public powerups::PowerUpScene {
protected:
    // Stands in for the shop and notes each request without granting anything, so a test can tell
    // being asked to buy from receiving a use.
    struct RecordingEconomy : IGameEconomy {
        void OnGameDataLoaded() override {}
        bool CanStartLevel() override { return true; }
        bool OpenSpecialOfferInsteadOfInterstitial() override { return false; }
        void OpenBuyPowerUpPopup(const ItemSale& sale) override { sales.push_back(sale); }
        void OpenBuyCoinPopup() override { ++coinPopups; }

        std::vector<ItemSale> sales;
        int coinPopups = 0;
    };

    void SetUp() override {
        powerups::PowerUpScene::SetUp();
        auto owned = std::make_unique<RecordingEconomy>();
        // The pointer is taken before ownership moves to IGameEconomy. It stays usable until
        // TearDown installs null, after which it must not be read.
        economy = owned.get();
        IGameEconomy::Install(std::move(owned));
    }
    void TearDown() override {
        // Removes the recorder before the scene is torn down, so that no later test finds it
        // installed.
        IGameEconomy::Install(nullptr);
        powerups::PowerUpScene::TearDown();
    }

    RecordingEconomy* economy = nullptr;
};

// One power-up as the shared tests see it: how to reach its button, how to set and read its free
// uses, and how to count its effects in Uses.
struct ElementCase {
    const char* name;
    std::function<PowerUpElement*(PowerUpTest&)> element;
    std::function<void(int)> setFree;
    std::function<int()> free;
    std::function<int(const Uses&)> used;
};

// GoogleTest finds this function by its name and prints the case with it; the std::function
// members have no readable form.
void PrintTo(const ElementCase& c, std::ostream* os) {
    *os << c.name;
}

class EachPowerUp : public PowerUpTest, public ::testing::WithParamInterface<ElementCase> {
public:
    // These functions get the fixture as its base type, but the buttons are protected members and
    // can be reached here only through EachPowerUp. The cast is valid because the tests pass
    // *this, which is an EachPowerUp.
    static PowerUpElement* Undo(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).undo; }
    static PowerUpElement* Bomb(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).bomb; }
    static PowerUpElement* Rainbow(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).rainbow; }
};

TEST_P(EachPowerUp, AFreeUseIsSpentAndTheCountTurnsToPlus) {
    const ElementCase& c = GetParam();
    c.setFree(1);
    PowerUpElement& element = *c.element(*this);
    EXPECT_EQ(element.remainingCount->GetText(), "1");
    // The button takes no click before this event, even with a free use in store.
    RingAtRest();

    element.OnClick();

    EXPECT_EQ(c.used(uses), 1);
    EXPECT_EQ(c.free(), 0);
    // "0", then at once "+" with the shop on.
    EXPECT_EQ(element.remainingCount->GetText(), "+");
    EXPECT_FALSE(element.adImage->gameObject().ActiveSelf());
    EXPECT_FALSE(element.canUsePowerUp);
    EXPECT_FALSE(element.rewardedButton->Interactable());

    // The first click also closed the button, so a second one before the next throw must not count
    // again.
    element.OnClick();
    EXPECT_EQ(c.used(uses), 1);
}

TEST_P(EachPowerUp, ClicksWhileTheRingIsBusyDoNothing) {
    const ElementCase& c = GetParam();
    // Two uses, so that the count still reading 2 after the loop shows that no blocked click spent
    // one, and the last click has something to spend.
    c.setFree(2);
    PowerUpElement& element = *c.element(*this);
    // Each gate is shut with true and opened with false. The first works through events: a throw
    // shuts it and a filled ring opens it. The others set a flag directly.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> gates{
        {"before the ring is filled",
         [&](bool on) { on ? ThrowingBallBehaviour::BallThrown.Raise() : RingAtRest(); }},
        {"creating", [](bool on) { ThrowingBallBehaviour::Creating = on; }},
        {"moving", [](bool on) { BallBehaviour::isMoving = on; }},
        {"sorting", [](bool on) { BallSortingController::isSorting = on; }},
        {"waiting for a video", [&](bool on) { element.waitingForAd = on; }},
    };
    RingAtRest();
    for (const auto& [name, gate] : gates) {
        gate(true);
        element.OnClick();
        EXPECT_EQ(c.used(uses), 0) << name;
        // Opened again before the next round, so each gate is tested alone and not behind one
        // still shut.
        gate(false);
    }
    EXPECT_EQ(c.free(), 2);
    // With every gate open the same button works, which shows that the clicks above were stopped
    // by the gates and not by something else.
    element.OnClick();
    EXPECT_EQ(c.used(uses), 1);
}

TEST_P(EachPowerUp, TheLevelEndBonusDisablesTheButton) {
    const ElementCase& c = GetParam();
    c.setFree(1);
    PowerUpElement& element = *c.element(*this);
    RingAtRest();

    // A free use is in store and the ring is at rest, so the start of the bonus is what stops the
    // click.
    RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn.Raise(3, 1.0f);
    element.OnClick();

    EXPECT_EQ(c.used(uses), 0);
    EXPECT_FALSE(element.rewardedButton->Interactable());
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, EachPowerUp,
    ::testing::Values(ElementCase{"Undo", EachPowerUp::Undo, PlayerData::SetUndoFreeUsages,
                                  PlayerData::UndoFreeUsages, [](const Uses& u) { return u.undo; }},
                      ElementCase{"Bomb", EachPowerUp::Bomb, PlayerData::SetPopOneFreeUsages,
                                  PlayerData::PopOneFreeUsages,
                                  [](const Uses& u) {
                                      // The counting function also checks the specialty sent with
                                      // each use, so a button that raises its event with the wrong
                                      // ball fails here.
                                      for (BallSpecialty s : u.bomb) EXPECT_EQ(s, BallSpecialty::Bomb);
                                      return static_cast<int>(u.bomb.size());
                                  }},
                      ElementCase{"Rainbow", EachPowerUp::Rainbow, PlayerData::SetRainbowBallFreeUsages,
                                  PlayerData::RainbowBallFreeUsages,
                                  [](const Uses& u) {
                                      for (BallSpecialty s : u.rainbow) EXPECT_EQ(s, BallSpecialty::Rainbow);
                                      return static_cast<int>(u.rainbow.size());
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpTest, UndoComesBackHalfASecondAfterTheNextThrow) {
    PlayerData::SetUndoFreeUsages(3);
    RingAtRest();
    undo->OnClick();
    ASSERT_EQ(uses.undo, 1);
    // Time alone does not bring the button back; the half second counts from the next throw.
    app.RunFor(2.0);
    EXPECT_FALSE(undo->canUsePowerUp);

    ThrowingBallBehaviour::BallThrown.Raise();
    // 0.4 s after the throw is too early, and 0.4 + 0.2 = 0.6 s is past the half second.
    app.RunFor(0.4);
    EXPECT_FALSE(undo->canUsePowerUp);
    app.RunFor(0.2);
    EXPECT_TRUE(undo->canUsePowerUp);
    EXPECT_TRUE(undo->rewardedButton->Interactable());
}

TEST_F(PowerUpTest, BombAndRainbowComeBackWithACentreBallWithoutSpecialty) {
    PlayerData::SetPopOneFreeUsages(3);
    RingAtRest();
    bomb->OnClick();
    // The bomb now lies in the centre. Both ball buttons stay closed, including the rainbow button
    // that was never clicked, because the two compete for the same place.
    ThrowingBallBehaviour::BallChanged.Raise(BallSpecialty::Bomb);
    EXPECT_FALSE(bomb->canUsePowerUp);
    EXPECT_FALSE(rainbow->canUsePowerUp);

    ThrowingBallBehaviour::BallChanged.Raise(BallSpecialty::None);
    EXPECT_TRUE(bomb->canUsePowerUp);
    EXPECT_TRUE(rainbow->canUsePowerUp);
    // The undo button does not follow the centre ball.
    ThrowingBallBehaviour::BallChanged.Raise(BallSpecialty::Rainbow);
    EXPECT_TRUE(undo->canUsePowerUp);
}

TEST_F(PowerUpTest, CoinsAtThePriceAskForTheBuyPopupOfThePack) {
    PlayerData::SetPopOneFreeUsages(0);
    // Exactly the price, the lowest amount that still leads to the purchase popup.
    PlayerData::SetCoinAmount(GameConfig::Instance().BombBallPrice);
    RingAtRest();

    bomb->OnClick();

    ASSERT_EQ(economy->sales.size(), 1u);
    const ItemSale& sale = economy->sales[0];
    EXPECT_EQ(sale.ItemName, "Bomb");
    EXPECT_EQ(sale.ItemDescription, "Bomb description");
    EXPECT_EQ(sale.ItemAmount, 2);
    EXPECT_EQ(sale.ItemPrice, 100);
    EXPECT_EQ(sale.ItemType, ShopItemType::PopOne);
    EXPECT_EQ(economy->coinPopups, 0);
    // Asking for the purchase gives no use; the click ends with the request.
    EXPECT_TRUE(uses.bomb.empty());
}

TEST_F(PowerUpTest, CoinsBelowThePriceAskForACoinPack) {
    PlayerData::SetUndoFreeUsages(0);
    // One coin short, the highest amount that leads to the coin popup instead.
    PlayerData::SetCoinAmount(GameConfig::Instance().UndoPurchasePrice - 1);
    RingAtRest();

    undo->OnClick();

    EXPECT_EQ(economy->coinPopups, 1);
    EXPECT_TRUE(economy->sales.empty());
    EXPECT_EQ(uses.undo, 0);
}

TEST_F(PowerUpTest, WithTheShopOffAWatchedVideoPaysOneUse) {
    GameConfig::Instance().ShopEnabled = false;
    PlayerData::SetRainbowBallFreeUsages(0);
    // The button was set up while the shop was on, so it has to be refreshed before it shows the
    // ad image in place of the count.
    rainbow->UpdateRemainingText();
    EXPECT_TRUE(rainbow->adImage->gameObject().ActiveSelf());
    EXPECT_FALSE(rainbow->remainingCount->gameObject().ActiveSelf());
    RingAtRest();
    network.SetRewardedAvailable(true);

    rainbow->OnClick();
    // The second click falls while the first waits for its video and must not ask for another; the
    // count of one below proves it.
    rainbow->OnClick();
    EXPECT_TRUE(rainbow->waitingForAd);
    app.RunFor(0.5);

    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(uses.rainbow, std::vector<BallSpecialty>{BallSpecialty::Rainbow});
    // The paid use goes straight to the effect and never passes through the stored free uses.
    EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), 0);
    EXPECT_FALSE(rainbow->waitingForAd);
    EXPECT_EQ(popups.ActiveView(), nullptr);
}

TEST_F(PowerUpTest, WithTheShopOffAFailedVideoUsesNothing) {
    GameConfig::Instance().ShopEnabled = false;
    PlayerData::SetUndoFreeUsages(0);
    RingAtRest();
    network.SetRewardedAvailable(true);
    // The video is offered but fails when shown, so the click gets as far as waiting and has to
    // find its way back.
    network.RewardedShowFailure = 509;

    undo->OnClick();
    app.RunFor(0.5);

    EXPECT_EQ(uses.undo, 0);
    EXPECT_FALSE(undo->waitingForAd);
    // The failure leaves the button open, so the player can try again without a throw in between.
    EXPECT_TRUE(undo->canUsePowerUp);
}

// With the shop off a video pays for the rainbow ball; the player throws (a press outside any element
// reaches the ring) while it plays, and it pays out while that throw resolves: the rainbow ball takes
// the centre once the ring rests, and the thrown ball and the queue head are left alone.
TEST_F(PowerUpTest, AVideoPaidDuringAThrowSwapsTheCentreBallOnceTheRingRests) {
    LevelDriver driver(app);
    driver.StartLevel(
        LevelRecords::Moves(LevelRecords::Striped(12),
                            {LevelRecords::Ball(BallId::Green), LevelRecords::Ball(BallId::Yellow),
                             LevelRecords::Ball(BallId::Blue)},
                            30));
    // The buttons take clicks from the first rest after a throw on.
    ASSERT_TRUE(driver.WaitUntilReady());
    ASSERT_TRUE(driver.Throw(0.0f));
    ASSERT_TRUE(driver.WaitUntilReady());
    GameConfig::Instance().ShopEnabled = false;
    PlayerData::SetRainbowBallFreeUsages(0);
    network.SetRewardedAvailable(true);
    // Short enough for the video to finish while the thrown ball is still on its way, which is the
    // overlap this test is about.
    network.ShowSeconds = 0.05;
    // Balls are followed by InstanceId, since colours repeat and the ball object in the centre
    // changes during the throw.
    const std::string thrown = driver.CenterBall()->State.InstanceId;
    ASSERT_GE(driver.Info().CurrentState.CentralBalls.size(), 2u);
    // The throw uses up the entry at index 0, so this one should be at the head afterwards. If the
    // rainbow ball took a ball from the queue, another would stand there.
    const std::string next = driver.Info().CurrentState.CentralBalls[1].InstanceId;
    bool paidDuringTheThrow = false;
    engine::Subscription paid(RainbowBallElement::PowerUpBallUsed, [&](BallSpecialty) {
        // Before the next centre ball is made, the thrown ball is the last one the centre had.
        const BallBehaviour* centre = driver.CenterBall();
        // Recorded at the moment of payment, because by the time the level is ready again the
        // animation has ended and the centre has changed.
        paidDuringTheThrow = driver.Level()->ThrowingBallController()->IsAnimationRunning() && centre &&
                             centre->State.InstanceId == thrown;
    });

    rainbow->OnClick();
    ASSERT_TRUE(rainbow->waitingForAd);
    ASSERT_TRUE(driver.Throw(90.0f));
    ASSERT_TRUE(driver.WaitUntilReady());

    // Without the overlap the checks below could pass for an ordinary swap at rest, so the test
    // stops here if the timing has shifted.
    ASSERT_TRUE(paidDuringTheThrow) << "the video did not pay while the thrown ball was on its way";
    EXPECT_EQ(driver.CenterBall()->State.BallId, BallId::Rainbow);
    const std::vector<BallBehaviour*> ring = driver.Ring();
    EXPECT_TRUE(std::any_of(ring.begin(), ring.end(), [&](const BallBehaviour* ball) {
        return ball->State.InstanceId == thrown;
    })) << "the thrown ball stays in the ring";
    EXPECT_EQ(driver.Info().CurrentState.CentralBalls[0].InstanceId, next) << "the queue head was used up";
    // The level must still accept a throw after the swap, now with the rainbow ball in the centre.
    EXPECT_TRUE(driver.Throw(270.0f));
}

}  // namespace
