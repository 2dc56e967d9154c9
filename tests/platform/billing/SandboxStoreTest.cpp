/*
 * Tests a store whose purchases are settled by the tester, and the reading of its product
 * catalogue. The fixture turns the three purchase events into lines of text in reports, so a test
 * can compare the whole order of events with one list. A purchase stays pending until Resolve
 * gives it an outcome, and a second one is refused meanwhile. The catalogue test needs no fixture
 * and works on JSON text first, then on the built-in file.
 */
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/billing/SandboxStore.h"
#include "platform/billing/StoreCatalog.h"

namespace {

using platform::PurchaseFailure;
using platform::PurchaseReceipt;
using platform::SandboxStore;
using platform::StoreCatalog;

class SandboxStoreTest : public ::testing::Test {
protected:
    // The one known product, given as id, price text and price in minor units; any other id counts
    // as unknown.
    SandboxStore store{{{"coins", "0.99", 99}}};
    std::vector<std::string> reports;
    // The events belong to the SandboxStore class and not to the store object, so these handlers
    // are not tied to the store above.
    engine::Subscription started{SandboxStore::PurchaseStarted,
                                 [this](const std::string& id) { reports.push_back("started " + id); }};
    engine::Subscription finished{SandboxStore::PurchaseFinished, [this](const PurchaseReceipt& receipt) {
                                      reports.push_back("finished " + receipt.productId);
                                      transactions.push_back(receipt.transactionId);
                                  }};
    engine::Subscription failed{SandboxStore::PurchaseFailed, [this](const PurchaseFailure& failure) {
                                    reports.push_back("failed " + failure.productId + ": " + failure.reason);
                                }};
    std::vector<std::string> transactions;
};

TEST_F(SandboxStoreTest, EachPurchaseWaitsForTheTestersOutcome) {
    EXPECT_EQ(store.PriceText("coins"), "0.99");
    // An unknown id gives an empty price, not an error.
    EXPECT_EQ(store.PriceText("other"), "");
    // Succeed comes twice so that two transaction ids can be compared. Four rounds of two events
    // each give the eight lines expected below.
    for (const auto outcome : {SandboxStore::Outcome::Succeed, SandboxStore::Outcome::Fail,
                               SandboxStore::Outcome::Cancel, SandboxStore::Outcome::Succeed}) {
        store.Purchase("coins");
        ASSERT_TRUE(store.Pending().has_value());
        store.Resolve(outcome);
        // Every outcome has to clear the pending purchase, or the next round would be refused as a
        // second one.
        EXPECT_FALSE(store.Pending().has_value());
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"started coins", "finished coins", "started coins",
                                                 "failed coins: Test purchase failed.", "started coins",
                                                 "failed coins: Test purchase cancelled.", "started coins",
                                                 "finished coins"}));
    ASSERT_EQ(transactions.size(), 2u);
    EXPECT_NE(transactions[0], transactions[1]);
}

TEST_F(SandboxStoreTest, UnknownProductsAndASecondPurchaseFailAtOnce) {
    // The unknown product fails without a "started" line and leaves nothing pending, so the first
    // "coins" purchase can start. That one is never resolved, which is why the next is refused.
    store.Purchase("other");
    store.Purchase("coins");
    store.Purchase("coins");
    EXPECT_EQ(reports, (std::vector<std::string>{"failed other: Unknown product.", "started coins",
                                                 "failed coins: Another purchase is in progress."}));
}

TEST(StoreCatalogTest, ReadsProductsAndNamesWhatIsWrong) {
    const auto products = StoreCatalog::Parse(
        R"({"products": [{"productId": "a", "priceText": "1.99", "priceMinorUnits": 199}]})");
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].priceMinorUnits, 199);
    struct Case {
        std::string text;
        std::string message;
    };
    // Broken JSON and a product without its price fields both count as malformed, while a repeated
    // id gets a message that names it.
    for (const Case& c : {Case{"{", "malformed"}, Case{R"({"products": [{"productId": "a"}]})", "malformed"},
                          Case{R"({"products": [{"productId": "a", "priceText": "1", "priceMinorUnits": 1},
                                                {"productId": "a", "priceText": "1", "priceMinorUnits": 1}]})",
                               "\"a\" is listed twice"}}) {
        try {
            StoreCatalog::Parse(c.text);
            // Reached only when Parse did not throw, so a wrongly accepted text fails the test.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    const char* assets = std::getenv("RINGBALLS_ASSETS");
    // The variable must point to the assets folder; without it the test fails and is not skipped.
    ASSERT_NE(assets, nullptr);
    EXPECT_FALSE(StoreCatalog::Load(std::string(assets) + "/config/store.json").empty())
        << "the built-in catalogue";
}

}  // namespace
