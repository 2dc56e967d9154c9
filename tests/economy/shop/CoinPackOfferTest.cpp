/*
 * Checks which coin pack is offered for a price given in coins. Each case passes the same list to
 * Covering and compares the id of the pack it returns. A last call shows that a list without a
 * plain coin pack gives null.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShopScene.h"
#include "economy/shop/CoinPackOffer.h"

namespace {

class CoinPackOfferTest : public shop::ShopScene {
protected:
    PurchaseItem Pack(const std::string& id, const std::string& price, float millions,
                      PurchaseType type = PurchaseType::CoinPack) {
        return Item(id, price, {{ShopItemType::Coin, Value(millions)}}, type);
    }
};

// Packs of 5,500, 1,000 and 12,000 coins, listed out of price order, beside a no-ads bundle with
// coins, which is no coin pack.
TEST_F(CoinPackOfferTest, TheCheapestPackThatCoversThePriceElseTheDearest) {
    const std::vector<PurchaseItem> items{
        Pack("medium", "$4.99", 0.0055f), Pack("small", "$0.99", 0.001f), Pack("large", "$10.99", 0.012f),
        Pack("noads", "$0.49", 0.1f, PurchaseType::NoAds | PurchaseType::CoinPack)};
    // Packs are ranked by price as a number: as text "$10.99" sorts before "$4.99", and 1001 would
    // get the large pack. A pack holding exactly the price, 1000, still covers it.
    const struct {
        float price;
        const char* pack;
    } cases[] = {{50, "small"}, {1000, "small"}, {1001, "medium"}, {12000, "large"}, {50000, "large"}};
    for (const auto& c : cases) {
        const PurchaseItem* pack = CoinPackOffer::Covering(items, c.price);
        ASSERT_NE(pack, nullptr) << c.price;
        EXPECT_EQ(pack->Id, c.pack) << c.price;
    }
    // The bundle's 100,000 coins would cover 50, but the second flag beside CoinPack rules it out.
    EXPECT_EQ(CoinPackOffer::Covering(
                  {Pack("noads", "$0.49", 0.1f, PurchaseType::NoAds | PurchaseType::CoinPack)}, 50),
              nullptr);
}

}  // namespace
