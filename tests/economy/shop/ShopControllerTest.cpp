/*
 * Tests the shop from its labels to the granting of what was paid for. Most tests start a shop
 * with a few items, then let the fake store finish, fail or redeliver a purchase, and read the
 * result from PlayerData, the active overlay and the log. Granted transactions are remembered by
 * id in the preferences, which is what keeps a repeated report from granting twice. The last test
 * checks that stored list alone, without a shop.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopScene.h"
#include "economy/shop/GrantedPurchases.h"
#include "platform/Preferences.h"

namespace {

using shop::ShopScene;

class ShopControllerTest : public ShopScene {
protected:
    // Millions of coins per unit of price come to 1.0, 1.125, 2.75 / 2 = 1.375 and 0.875.
    std::vector<PurchaseItem> Packs() {
        return {Item("coins.1", "1", {{ShopItemType::Coin, Value(1.0f)}}, PurchaseType::CoinPack),
                Item("coins.2", "1", {{ShopItemType::Coin, Value(1.125f)}}, PurchaseType::CoinPack),
                Item("coins.3", "2", {{ShopItemType::Coin, Value(2.75f)}}, PurchaseType::CoinPack),
                Item("coins.4", "1", {{ShopItemType::Coin, Value(0.875f)}}, PurchaseType::CoinPack)};
    }
};

TEST_F(ShopControllerTest, CoinPacksShowTheirBonusInStepsOfFive) {
    ShopController& shop = StartShop(Packs());
    // This equals the first pack's ratio and is not the lowest one, so the fourth pack can show a
    // negative bonus.
    EXPECT_FLOAT_EQ(shop.CoinUnitValue(), 1.0f);
    // The raw bonuses are 0, 12.5, 37.5 and -12.5 percent. In steps of five the last three are
    // 2.5, 7.5 and -2.5, and such halves go to the even step: 2, 8 and -2, hence 10, 40 and -10.
    const std::vector<std::string> expected{"0", "10", "40", "-10"};
    for (size_t i = 0; i < expected.size(); ++i) {
        const PurchaseItem& item = shop.PurchaseItems[i];
        SCOPED_TRACE(item.Id);
        EXPECT_EQ(shop.BonusPercentageText(item), expected[i]);
        EXPECT_EQ(item.ExtraTextContainer->_contentText->GetText(), expected[i]);
        EXPECT_EQ(item.Element->_priceText->GetText(), "$" + item.Price());
    }
}

TEST_F(ShopControllerTest, ContentsGrantTruncatedAmountsWithCoinsInMillions) {
    struct Case {
        ShopItemType type;
        float value;
        int granted;
    };
    // Coin values are multiplied by a million and other types are taken as they are; both then
    // lose their fraction, so 3.9 undos give 3 and 0.5 energy gives 0. As a float 0.0001f lies
    // just below 0.0001, so cutting off its exact product would give 99, yet 100 is required.
    for (const Case& c : {Case{ShopItemType::Coin, 0.0001f, 100}, Case{ShopItemType::Coin, 0.0055f, 5500},
                          Case{ShopItemType::Coin, 1.5f, 1'500'000}, Case{ShopItemType::Undo, 3.9f, 3},
                          Case{ShopItemType::Energy, 0.5f, 0}})
        EXPECT_EQ(PurchaseItem::GrantAmount(c.type, c.value), c.granted) << c.value;

    // The labels on the shop page show the amounts that would be granted, not the configured
    // 0.0001.
    ShopController& shop = StartShop(
        {Item("tiny", "0.99", {{ShopItemType::Coin, Value(0.0001f)}, {ShopItemType::Undo, Value(2.0f)}})});
    const ShopItemElement& element = *shop.PurchaseItems[0].Element;
    EXPECT_EQ(element.ElementDictionary.at(ShopItemType::Coin)->_contentText->GetText(), "100");
    EXPECT_EQ(element.ElementDictionary.at(ShopItemType::Undo)->_contentText->GetText(), "2");
}

TEST_F(ShopControllerTest, FinishedReportsGrantEachTransactionOnce) {
    PlayerData::SetCoinAmount(0);
    StartShop({Item("coins", "0.99", {{ShopItemType::Coin, Value(0.001f)}})});
    struct Case {
        std::string name;
        std::string productId;
        std::string transactionId;
        bool newPayment;
        int coinsAfter;
        std::string overlayAfter;
    };
    // The rows build on each other, so their order matters: t1 brings the coins to 1,000, its two
    // repeats add nothing, t2 brings 2,000 and the unknown product adds nothing. The t2 row grants
    // without any overlay, because nobody is waiting in the shop for a redelivered purchase.
    const std::vector<Case> cases{
        {"new payment", "coins", "t1", true, 1000, PurchaseSuccessfulOverlay::ContentType},
        {"the same transaction delivered again", "coins", "t1", false, 1000, ""},
        {"the same transaction as a new payment", "coins", "t1", true, 1000, ""},
        {"a never-granted transaction delivered again", "coins", "t2", false, 2000, ""},
        {"an unknown product", "elsewhere", "t3", true, 2000, PurchaseFailedOverlay::ContentType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new payment goes through the shop and its loading overlay before the store answers. A
        // redelivery comes from the store alone, with no purchase started.
        if (c.newPayment) {
            ShopController::Instance()->PurchaseItem(c.productId, nullptr);
            EXPECT_EQ(ActiveOverlay(), ContentTypes::LoadingOverlay);
            store->Finish(c.transactionId);
        } else {
            test::FakeStore::Redeliver(c.productId, c.transactionId);
        }
        app.RunFor(0.5);
        EXPECT_EQ(PlayerData::CoinAmount(), c.coinsAfter);
        EXPECT_EQ(ActiveOverlay(), c.overlayAfter);
        // Clears whatever overlay the row left, and gives it time to close, so that the next row's
        // overlay check starts from none.
        overlays.CloseAndDo({});
        app.RunFor(0.5);
    }
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "unknown product \"elsewhere\""));
    EXPECT_TRUE(GrantedPurchases().Contains("t2")) << "kept in the preferences";
}

TEST_F(ShopControllerTest, StorePurchaseShowsLoadingThenTheOutcome) {
    PlayerData::SetCoinAmount(0);
    StartShop({Item("coins", "0.99", {{ShopItemType::Coin, Value(0.001f)}})});
    ShopController::Instance()->PurchaseItem("coins", nullptr);
    app.Step();
    EXPECT_EQ(store->purchases, std::vector<std::string>{"coins"});
    EXPECT_EQ(ActiveOverlay(), ContentTypes::LoadingOverlay);
    // A failure replaces the loading overlay with the failed one and leaves the coins alone.
    store->Fail();
    app.RunFor(0.5);
    EXPECT_EQ(ActiveOverlay(), PurchaseFailedOverlay::ContentType);
    EXPECT_EQ(PlayerData::CoinAmount(), 0);

    overlays.Close();
    app.RunFor(0.5);
    // The run after the forced loss gives the connection check time to notice it before the next
    // purchase is tried.
    platform::Reachability::Force(platform::ReachabilityLevel::NotReachable);
    app.RunFor(1.1);
    ShopController::Instance()->PurchaseItem("coins", nullptr);
    app.RunFor(0.5);
    EXPECT_EQ(ActiveOverlay(), "NoInternetOverlay");
    EXPECT_EQ(store->purchases.size(), 1u) << "no purchase starts offline";
}

TEST_F(ShopControllerTest, SpecialOfferItemGrantsItsCoinsOnlyOnce) {
    PlayerData::SetCoinAmount(0);
    StartShop({Item("offer", "1.99", {{ShopItemType::Coin, Value(0.005f)}, {ShopItemType::Undo, Value(3.0f)}},
                    PurchaseType::SpecialOffer)});
    test::FakeStore::Redeliver("offer", "a");
    EXPECT_EQ(PlayerData::CoinAmount(), 5000);
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 0) << "only the coins of the offer";
    EXPECT_TRUE(PlayerData::SpecialOfferBought());
    // Transaction b has not been granted before, so the check by transaction id would let it
    // through. The coins stay at 5,000 because the offer itself counts as bought.
    test::FakeStore::Redeliver("offer", "b");
    EXPECT_EQ(PlayerData::CoinAmount(), 5000);
}

TEST_F(ShopControllerTest, NoAdsItemDisappearsOnceForcedAdsAreOff) {
    // The item has no contents, so the visibility of its element is all there is to check.
    ShopController& shop = StartShop({Item("noads", "2.99", {}, PurchaseType::NoAds)});
    engine::GameObject& element = shop.PurchaseItems[0].Element->gameObject();
    EXPECT_TRUE(element.ActiveSelf());
    OstAdController::Instance()->SetIsForcedAdsActive(false);
    shop.RefreshShop();
    EXPECT_FALSE(element.ActiveSelf());
}

TEST_F(ShopControllerTest, CoinSaleGrantsFirstThenTakesThePrice) {
    StartShop({});
    PlayerData::SetCoinAmount(250);
    // Both subscriptions write to one list, which makes the order of grant and payment visible.
    // They are made after the 250 coins are set, so only the sale's own events are recorded.
    std::vector<std::string> events;
    engine::Subscription undo{PlayerData::UndoUsageCountChanged, [&] { events.push_back("undo"); }};
    engine::Subscription coins{PlayerData::CoinAmountChanged,
                               [&](std::optional<int>) { events.push_back("coins"); }};
    ShopController::Instance()->BuyItemWithCoins(ShopItemType::Undo, 3, 100);
    EXPECT_EQ(PlayerData::CoinAmount(), 150);
    EXPECT_EQ(PlayerData::UndoFreeUsages(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"undo", "coins"}));
}

TEST(GrantedPurchasesTest, UnreadableListIsSetAsideAndNothingIsLost) {
    test::LogCapture log;
    platform::Preferences::SetString(GrantedPurchases::Key, "not json");
    GrantedPurchases granted;
    EXPECT_FALSE(granted.Contains("t1"));
    granted.Add("t1");
    EXPECT_TRUE(GrantedPurchases().Contains("t1"));
    // The text that could not be parsed is kept under a second key, while the main key holds the
    // new list with t1.
    EXPECT_EQ(platform::Preferences::GetString(GrantedPurchases::UnreadableKey), "not json");
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "unreadable"));
}

}  // namespace
