/*
 * Drives the popups and the overlay through which a player buys power-ups, coin packs and the
 * special offer. A test opens a view through its manager, calls the view's purchase method
 * directly, and then checks coins, undos, the fake store's purchases and whether the view has
 * closed. Opening and closing take app time, so the helpers run the app until the manager reports
 * the expected state. The fixture also counts presses of the menu's shop button, which the
 * power-up popup uses to send the player to the shop.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ShopScene.h"
#include "economy/shop/BuyCoinPopup.h"
#include "economy/shop/BuyCoinPopupParams.h"
#include "economy/shop/BuyPowerUpPopup.h"
#include "economy/shop/BuyPowerUpPopupParams.h"
#include "economy/shop/PurchaseItemOverlay.h"
#include "economy/shop/PurchaseItemOverlayParams.h"
#include "economy/shop/SpecialOfferPopup.h"
#include "economy/shop/SpecialOfferPopupParams.h"
#include "gameplay/panels/MainMenuPanel.h"

namespace {

using shop::ShopScene;

// Closes within the call: the object is switched off and OnClosed reports it at once, so no test
// has to wait for the panel.
class MenuPanel : public MainMenuPanel {
public:
    void Close() override {
        gameObject().SetActive(false);
        OnClosed();
    }
};

// The views are member initialisers, so they exist before the constructor body assigns the shop
// button. The subscription is declared after the counter it changes, so it is destroyed first.
class PurchasePopupsTest : public ShopScene {
protected:
    PurchasePopupsTest() {
        // No special offer at start-up, whose popup would come first.
        platform::Preferences::SetInt(OstAdController::IsAdsActiveKey, 0);
        menu._shopButton = &Object("Shop Button").AddComponent<engine::ui::Button>();
        shopPressed = engine::Subscription(menu._shopButton->OnClick, [this] { ++shopPresses; });
    }
    void OpenPopup(std::shared_ptr<PopupParams> params) {
        // The type is copied because params is moved away on the next line, while the wait and the
        // failure message still need it.
        const std::string type = params->ContentType;
        popups.Register(std::move(params));
        // A failed assertion here leaves only this helper, and the calling test carries on. The
        // 0.4 s after it give the popup time to finish opening.
        ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType(type); }, 1.0)) << type;
        app.RunFor(0.4);
    }
    // False means that a popup was still active after 1 s of app time.
    bool PopupGone() {
        return app.RunUntil([&] { return popups.ActiveView() == nullptr; }, 1.0);
    }
    // Three undos for 100 coins, so the tests use 100 as just enough and 99 as one coin short.
    static ItemSale Undos() { return {"Undo", 3, nullptr, "Takes a throw back", 100, ShopItemType::Undo}; }

    MenuPanel& menu = AddView<MenuPanel>(panels, "MainMenuPanel");
    BuyPowerUpPopup& powerUp = AddPopupWithCloseButton<BuyPowerUpPopup>(BuyPowerUpPopupParams::ContentType);
    BuyCoinPopup& coinPack = AddPopupWithCloseButton<BuyCoinPopup>(BuyCoinPopupParams::ContentType);
    SpecialOfferPopup& offer =
        AddPopupWithCloseButton<SpecialOfferPopup>(SpecialOfferPopupParams::ContentType);
    int shopPresses = 0;
    engine::Subscription shopPressed;
};

TEST_F(PurchasePopupsTest, PowerUpPopupBuysWithEnoughCoinsElsePointsAtTheShop) {
    StartShop({});
    OpenPanel("MainMenuPanel");
    PlayerData::SetCoinAmount(100);
    OpenPopup(std::make_shared<BuyPowerUpPopupParams>(Undos()));
    powerUp.OnPurchaseButtonClicked();
    EXPECT_EQ(PlayerData::CoinAmount(), 0);
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 3);
    ASSERT_TRUE(PopupGone());

    // One coin short: nothing is bought or taken, and the popup closes and then presses the shop
    // button.
    PlayerData::SetCoinAmount(99);
    OpenPopup(std::make_shared<BuyPowerUpPopupParams>(Undos()));
    powerUp.OnPurchaseButtonClicked();
    EXPECT_EQ(shopPresses, 0) << "only once the popup has gone";
    ASSERT_TRUE(PopupGone());
    // The press may come a little after the popup has gone, so two frames are allowed for it.
    app.Step(2);
    EXPECT_EQ(shopPresses, 1);
    EXPECT_EQ(PlayerData::CoinAmount(), 99);
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 3);
}

TEST_F(PurchasePopupsTest, CoinPurchaseOverlayIgnoresItsButtonWithTooFewCoins) {
    PurchaseItemOverlay& overlay =
        AddView<PurchaseItemOverlay>(overlays, PurchaseItemOverlayParams::ContentType);
    StartShop({});
    PlayerData::SetCoinAmount(99);
    overlays.Open(std::make_shared<PurchaseItemOverlayParams>(Undos()));
    app.RunFor(0.4);
    // With 99 coins the call leaves the overlay open, so the same overlay can be tried again once
    // the player has 100.
    overlay.TryPurchase();
    app.RunFor(0.4);
    EXPECT_EQ(ActiveOverlay(), PurchaseItemOverlayParams::ContentType);
    PlayerData::SetCoinAmount(100);
    overlay.TryPurchase();
    EXPECT_EQ(ActiveOverlay(), "") << "reported closed as its closing starts";
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 3);
}

TEST_F(PurchasePopupsTest, CoinPackPopupStaysOpenOnlyWhenCoinsFlyFromIt) {
    StartShop({Item("coins", "0.99", {{ShopItemType::Coin, Value(0.001f)}}, PurchaseType::CoinPack)});
    OpenPanel("MainMenuPanel");
    OpenPopup(std::make_shared<BuyCoinPopupParams>("coins", "0.99", "1000"));
    coinPack.OnPurchaseButtonClicked();
    EXPECT_EQ(store->purchases.size(), 1u);
    ASSERT_TRUE(PopupGone()) << "no coin view: it closes";
    // Answers the first purchase, so that it is not left open when the second one starts.
    store->Fail();
    app.RunFor(0.5);

    // A coin entry in the dictionary gives the coins a place to fly from. The popup then remains
    // active 0.5 s after the purchase, although the store has not answered yet.
    coinPack.ElementDictionary[ShopItemType::Coin] = &Content("coin view");
    OpenPopup(std::make_shared<BuyCoinPopupParams>("coins", "0.99", "1000"));
    coinPack.OnPurchaseButtonClicked();
    EXPECT_EQ(store->purchases.size(), 2u);
    app.RunFor(0.5);
    EXPECT_TRUE(popups.CompareActiveContentType(BuyCoinPopupParams::ContentType));
}

TEST_F(PurchasePopupsTest, SpecialOfferPopupBuysTheOfferAndClosesOnTheResult) {
    PlayerData::SetCoinAmount(0);
    ShopController& shop =
        StartShop({Item("offer", "1.99", {{ShopItemType::Coin, Value(0.005f)}}, PurchaseType::SpecialOffer)});
    OpenPanel("MainMenuPanel");
    engine::ui::Text& coins = Object("Coins").AddComponent<engine::ui::Text>();
    offer._coinsText = &coins;
    // The fixture stores ads as off, so the popup does not come up by itself and is opened by
    // hand.
    shop.OpenSpecialOfferPopup();
    ASSERT_TRUE(app.RunUntil([&] { return popups.CompareActiveContentType("SpecialOffer"); }, 1.0));
    // 0.005 million coins are 5,000, shortened to 5k on the label but granted in full below.
    EXPECT_EQ(coins.GetText(), "5k");
    offer.Purchase();
    EXPECT_EQ(store->purchases, std::vector<std::string>{"offer"});
    store->Finish();
    EXPECT_EQ(PlayerData::CoinAmount(), 5000);
    EXPECT_TRUE(PopupGone());
}

}  // namespace
