/*
 * Keeps purchases in a first-in, first-out list and raises the billing events when they are
 * finished or failed. Purchase settles at once if an outcome is set; otherwise the test calls
 * Finish or Fail.
 */
#include "support/FakeStore.h"

namespace test {

std::string FakeStore::PriceText(const std::string& productId) const {
    const auto found = prices.find(productId);
    return found == prices.end() ? std::string() : found->second;
}

void FakeStore::Purchase(const std::string& productId) {
    purchases.push_back(productId);
    _waiting.push_back(productId);
    PurchaseStarted.Raise(productId);
    // Finish and Fail settle the oldest waiting purchase, which is this one only if none was left
    // waiting before.
    if (outcome == Outcome::Succeed) Finish();
    if (outcome == Outcome::Fail) Fail();
}

std::string FakeStore::Finish(std::string transactionId) {
    if (_waiting.empty()) return {};
    const std::string productId = _waiting.front();
    _waiting.erase(_waiting.begin());
    // Made-up ids run fake-1, fake-2 and so on; a given id does not advance the counter.
    if (transactionId.empty()) transactionId = "fake-" + std::to_string(++_lastTransaction);
    PurchaseFinished.Raise(platform::PurchaseReceipt{productId, transactionId, true});
    return transactionId;
}

void FakeStore::Fail(const std::string& reason) {
    if (_waiting.empty()) return;
    const std::string productId = _waiting.front();
    _waiting.erase(_waiting.begin());
    PurchaseFailed.Raise(platform::PurchaseFailure{productId, reason, true});
}

void FakeStore::Redeliver(const std::string& productId, const std::string& transactionId) {
    PurchaseFinished.Raise(platform::PurchaseReceipt{productId, transactionId, false});
}

}  // namespace test
