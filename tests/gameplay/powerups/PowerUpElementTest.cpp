#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "ads/RewardedAdTrigger.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/ShopController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/UndoElement.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/BallSpawnController.h"
#include "navigation/PopupManager.h"
#include "support/FakeStore.h"

namespace {

class TestPopup : public PopupView {};

struct Uses {
    int undo = 0;
    std::vector<BallSpecialty> bomb;
    std::vector<BallSpecialty> rainbow;
};

// The three buttons of the in-game panel over a scripted store and ad network, with the popups
// they open.
class PowerUpTest : public ads::AdScene {
protected:
    void SetUp() override {
        ads::AdScene::SetUp();
        auto owned = std::make_unique<test::FakeStore>();
        store = owned.get();
        platform::BillingService::Install(std::move(owned));
        popups.BackgroundImage = &Object("Dimmer").AddComponent<engine::ui::Image>();
        AddPopup(BuyPowerUpPopupParams::ContentType);
        AddPopup(BuyCoinPopupParams::ContentType);
        BuildConsented();
        undo = &Button<UndoElement>("Undo");
        bomb = &Button<PopOneElement>("Bomb");
        rainbow = &Button<RainbowBallElement>("Rainbow");
    }
    void TearDown() override {
        GameConfig::Instance().ShopEnabled = true;
        ThrowingBallBehaviour::Creating = false;
        BallBehaviour::isMoving = false;
        BallSortingController::isSorting = false;
        platform::BillingService::Install(nullptr);
        ads::AdScene::TearDown();
    }

    engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
        return app.GetScene().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    void AddPopup(const std::string& type) {
        engine::GameObject& object = Object(type);
        object.SetActive(false);
        popups.AddDefinition(type, object.AddComponent<TestPopup>());
    }
    template <typename T>
    T& Button(const std::string& name) {
        engine::GameObject& object = Object(name);
        object.SetActive(false);
        T& element = object.template AddComponent<T>();
        element.rewardedButton = &object.AddComponent<engine::ui::Button>();
        element.adImage = &Object("Ad", &object).AddComponent<engine::ui::Image>();
        element.remainingCount = &Object("Count", &object).AddComponent<engine::ui::Text>();
        element.rewardedTrigger = std::make_unique<RewardedAdTrigger>(name);
        element.SetBuyParams({name, 0, nullptr, name + " description", 0, ShopItemType::PopOne});
        object.SetActive(true);
        return element;
    }
    // Between two throws: the ring has been filled.
    void RingAtRest() { BallSpawnController::RingFilled.Raise(); }
    ShopController& Shop(std::vector<std::pair<std::string, std::string>> packs) {
        ShopController& shop = Object("Shop").AddComponent<ShopController>();
        for (const auto& [id, price] : packs) {
            store->prices[id] = price;
            shop.PurchaseItems.push_back(
                {id, {{ShopItemType::Coin, {false, "", 0.5f}}}, {}, PurchaseType::CoinPack, {}});
        }
        return shop;
    }
    // The parameters of the popup open now, when they are of that type.
    template <typename Params>
    const Params* Opened() {
        app.RunFor(0.5);
        return dynamic_cast<const Params*>(popups.ActiveParams().get());
    }

    PopupManager& popups = Object("Popups").AddComponent<PopupManager>();
    test::FakeStore* store = nullptr;
    UndoElement* undo = nullptr;
    PopOneElement* bomb = nullptr;
    RainbowBallElement* rainbow = nullptr;

    Uses uses;
    engine::Subscription undoUsed{UndoElement::UndoUsed, [this] { ++uses.undo; }};
    engine::Subscription bombUsed{PopOneElement::PowerUpBallUsed,
                                  [this](BallSpecialty s) { uses.bomb.push_back(s); }};
    engine::Subscription rainbowUsed{RainbowBallElement::PowerUpBallUsed,
                                     [this](BallSpecialty s) { uses.rainbow.push_back(s); }};
};

struct ElementCase {
    const char* name;
    std::function<PowerUpElement*(PowerUpTest&)> element;
    std::function<void(int)> setFree;
    std::function<int()> free;
    std::function<int(const Uses&)> used;
};

void PrintTo(const ElementCase& c, std::ostream* os) {
    *os << c.name;
}

class EachPowerUp : public PowerUpTest, public ::testing::WithParamInterface<ElementCase> {
public:
    static PowerUpElement* Undo(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).undo; }
    static PowerUpElement* Bomb(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).bomb; }
    static PowerUpElement* Rainbow(PowerUpTest& t) { return static_cast<EachPowerUp&>(t).rainbow; }
};

TEST_P(EachPowerUp, AFreeUseIsSpentAndTheCountTurnsToPlus) {
    const ElementCase& c = GetParam();
    c.setFree(1);
    PowerUpElement& element = *c.element(*this);
    EXPECT_EQ(element.remainingCount->GetText(), "1");
    RingAtRest();

    element.OnClick();

    EXPECT_EQ(c.used(uses), 1);
    EXPECT_EQ(c.free(), 0);
    // "0", then at once "+" with the shop on.
    EXPECT_EQ(element.remainingCount->GetText(), "+");
    EXPECT_FALSE(element.adImage->gameObject().ActiveSelf());
    EXPECT_FALSE(element.canUsePowerUp);
    EXPECT_FALSE(element.rewardedButton->Interactable());

    element.OnClick();
    EXPECT_EQ(c.used(uses), 1);
}

TEST_P(EachPowerUp, ClicksWhileTheRingIsBusyDoNothing) {
    const ElementCase& c = GetParam();
    c.setFree(2);
    PowerUpElement& element = *c.element(*this);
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
        gate(false);
    }
    EXPECT_EQ(c.free(), 2);
    element.OnClick();
    EXPECT_EQ(c.used(uses), 1);
}

TEST_P(EachPowerUp, TheLevelEndBonusDisablesTheButton) {
    const ElementCase& c = GetParam();
    c.setFree(1);
    PowerUpElement& element = *c.element(*this);
    RingAtRest();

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
    app.RunFor(2.0);
    EXPECT_FALSE(undo->canUsePowerUp);

    ThrowingBallBehaviour::BallThrown.Raise();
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

TEST_F(PowerUpTest, CoinsAtThePriceOpenTheBuyPowerUpPopup) {
    PlayerData::SetPopOneFreeUsages(0);
    PlayerData::SetCoinAmount(GameConfig::Instance().BombBallPrice);
    RingAtRest();

    bomb->OnClick();

    const auto* params = Opened<BuyPowerUpPopupParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->ItemName, "Bomb");
    EXPECT_EQ(params->ItemDescription, "Bomb description");
    EXPECT_EQ(params->ItemAmount, 2);
    EXPECT_EQ(params->ItemPrice, 100);
    EXPECT_EQ(params->ItemType, ShopItemType::PopOne);
    EXPECT_TRUE(uses.bomb.empty());
}

struct PackCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> packs;
    std::string cheapest;
};

void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinPackChoice : public PowerUpTest, public ::testing::WithParamInterface<PackCase> {};

// The pack is chosen by the amount of its price, not by the order of the price texts.
TEST_P(CoinPackChoice, CoinsBelowThePriceOfferTheCheapestCoinPack) {
    Shop(GetParam().packs);
    PlayerData::SetUndoFreeUsages(0);
    PlayerData::SetCoinAmount(GameConfig::Instance().UndoPurchasePrice - 1);
    RingAtRest();

    undo->OnClick();

    const auto* params = Opened<BuyCoinPopupParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->CoinPackId, GetParam().cheapest);
    EXPECT_EQ(params->CoinPackValue, store->prices[GetParam().cheapest]);
    EXPECT_EQ(params->CoinPackAmount, "500000");
}

INSTANTIATE_TEST_SUITE_P(
    PowerUps, CoinPackChoice,
    ::testing::Values(PackCase{"Dollars", {{"large", "$10.99"}, {"small", "$4.99"}}, "small"},
                      PackCase{"DecimalComma", {{"small", "4,99 €"}, {"large", "19,99 €"}}, "small"},
                      PackCase{"GroupedThousands", {{"huge", "1.234,56 zł"}, {"mid", "999,00 zł"}}, "mid"},
                      PackCase{"UnreadablePriceLast", {{"unpriced", ""}, {"priced", "$99.99"}}, "priced"},
                      PackCase{
                          "EqualPricesKeepTheirOrder", {{"first", "$1.99"}, {"second", "$1.99"}}, "first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpTest, CoinsShortWithoutACoinPackOpenNothing) {
    Shop({});
    PlayerData::SetUndoFreeUsages(0);
    PlayerData::SetCoinAmount(0);
    RingAtRest();

    undo->OnClick();

    app.RunFor(0.5);
    EXPECT_EQ(popups.ActiveView(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "No coin pack"));
}

TEST_F(PowerUpTest, WithTheShopOffAWatchedVideoPaysOneUse) {
    GameConfig::Instance().ShopEnabled = false;
    PlayerData::SetRainbowBallFreeUsages(0);
    rainbow->UpdateRemainingText();
    EXPECT_TRUE(rainbow->adImage->gameObject().ActiveSelf());
    EXPECT_FALSE(rainbow->remainingCount->gameObject().ActiveSelf());
    RingAtRest();
    network.SetRewardedAvailable(true);

    rainbow->OnClick();
    rainbow->OnClick();
    EXPECT_TRUE(rainbow->waitingForAd);
    app.RunFor(0.5);

    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(uses.rainbow, std::vector<BallSpecialty>{BallSpecialty::Rainbow});
    EXPECT_EQ(PlayerData::RainbowBallFreeUsages(), 0);
    EXPECT_FALSE(rainbow->waitingForAd);
    EXPECT_EQ(popups.ActiveView(), nullptr);
}

TEST_F(PowerUpTest, WithTheShopOffAFailedVideoUsesNothing) {
    GameConfig::Instance().ShopEnabled = false;
    PlayerData::SetUndoFreeUsages(0);
    RingAtRest();
    network.SetRewardedAvailable(true);
    network.RewardedShowFailure = 509;

    undo->OnClick();
    app.RunFor(0.5);

    EXPECT_EQ(uses.undo, 0);
    EXPECT_FALSE(undo->waitingForAd);
    EXPECT_TRUE(undo->canUsePowerUp);
}

}  // namespace
