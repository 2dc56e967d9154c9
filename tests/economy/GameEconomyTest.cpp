/*
 * Clicks power-up buttons when no free uses are left and checks which purchase popup follows. With
 * enough coins the offer is for the power-up itself; with too few it is for a coin pack picked
 * from the shop by price. The economy, a scripted store and both popups are installed around the
 * base scene, and each test sets coins and free uses before the click.
 */
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "economy/GameEconomy.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/ShopController.h"
#include "gamedata/PlayerData.h"
#include "gameplay/powerups/PowerUpScene.h"
#include "platform/billing/BillingService.h"
#include "support/FakeStore.h"

namespace {

// The power-up buttons with the economy installed, over a scripted store: the purchase popups
// they lead to.
class PowerUpPurchase : public powerups::PowerUpScene {
protected:
    void SetUp() override {
        powerups::PowerUpScene::SetUp();
        // The test keeps a raw pointer for scripting prices, while BillingService owns the store
        // from here on.
        auto owned = std::make_unique<test::FakeStore>();
        store = owned.get();
        platform::BillingService::Install(std::move(owned));
        AddPopup(BuyPowerUpPopupParams::ContentType);
        AddPopup(BuyCoinPopupParams::ContentType);
        IGameEconomy::Install(std::make_unique<GameEconomy>());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the economy goes before the store and the scene
        // beneath it.
        IGameEconomy::Install(nullptr);
        platform::BillingService::Install(nullptr);
        powerups::PowerUpScene::TearDown();
    }
    // Builds a shop of coin packs from pairs of id and price text. The price goes to the store
    // under the same id, since the pack itself carries none, and every pack holds the same 0.5
    // coin item.
    ShopController& Shop(std::vector<std::pair<std::string, std::string>> packs) {
        ShopController& shop = Object("Shop").AddComponent<ShopController>();
        for (const auto& [id, price] : packs) {
            store->prices[id] = price;
            shop.PurchaseItems.push_back(
                {id, {{ShopItemType::Coin, {false, "", 0.5f}}}, {}, PurchaseType::CoinPack, {}});
        }
        return shop;
    }

    test::FakeStore* store = nullptr;
};

TEST_F(PowerUpPurchase, CoinsAtThePriceOpenTheBuyPowerUpPopup) {
    PlayerData::SetPopOneFreeUsages(0);
    // Exactly the price, to show that having just enough coins already counts as enough.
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
    // Offering the purchase must not use a bomb.
    EXPECT_TRUE(uses.bomb.empty());
}

struct PackCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> packs;
    std::string cheapest;
};

// Found by GoogleTest through the argument's namespace, so a failure names the case and not its
// raw bytes.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class CoinPackChoice : public PowerUpPurchase, public ::testing::WithParamInterface<PackCase> {};

// The pack is chosen by the amount of its price, not by the order of the price texts.
TEST_P(CoinPackChoice, CoinsBelowThePriceOfferTheCheapestCoinPack) {
    Shop(GetParam().packs);
    PlayerData::SetUndoFreeUsages(0);
    // One coin short, the smallest gap that leads to the coin offer.
    PlayerData::SetCoinAmount(GameConfig::Instance().UndoPurchasePrice - 1);
    RingAtRest();

    undo->OnClick();

    const auto* params = Opened<BuyCoinPopupParams>();
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->CoinPackId, GetParam().cheapest);
    EXPECT_EQ(params->CoinPackValue, store->prices[GetParam().cheapest]);
    // The pack's 0.5 is shown as 500000, so coin amounts are scaled by a million.
    EXPECT_EQ(params->CoinPackAmount, "500000");
}

// As text, "$10.99" sorts before "$4.99" and "1.234,56" before "999,00", so comparing strings
// would pick the dearer pack. In the third case the dot groups thousands and the comma marks
// decimals: 1234.56 against 999.
INSTANTIATE_TEST_SUITE_P(
    PowerUps, CoinPackChoice,
    ::testing::Values(PackCase{"Dollars", {{"large", "$10.99"}, {"small", "$4.99"}}, "small"},
                      PackCase{"DecimalComma", {{"small", "4,99 €"}, {"large", "19,99 €"}}, "small"},
                      PackCase{"GroupedThousands", {{"huge", "1.234,56 zł"}, {"mid", "999,00 zł"}}, "mid"},
                      PackCase{"UnreadablePriceLast", {{"unpriced", ""}, {"priced", "$99.99"}}, "priced"},
                      PackCase{
                          "EqualPricesKeepTheirOrder", {{"first", "$1.99"}, {"second", "$1.99"}}, "first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerUpPurchase, CoinsShortWithoutACoinPackOpenNothing) {
    Shop({});
    PlayerData::SetUndoFreeUsages(0);
    PlayerData::SetCoinAmount(0);
    RingAtRest();

    undo->OnClick();

    // Gives a popup that opens late the time to appear before its absence is checked.
    app.RunFor(0.5);
    EXPECT_EQ(popups.ActiveView(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "No coin pack"));
}

}  // namespace
