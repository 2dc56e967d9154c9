/*
 * Plays the store with a single pending slot that Purchase fills and Resolve empties. Purchase
 * announces the start, then asks for an outcome; Resolve turns the chosen outcome into a finished
 * or failed report. Purchases refused up front raise a failure without a start report.
 */
#include "platform/billing/SandboxStore.h"

#include <random>
#include <utility>

#include <fmt/format.h>

namespace platform {

std::string SandboxStore::PriceText(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    return product ? product->priceText : std::string();
}

void SandboxStore::Purchase(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    if (!product) {
        PurchaseFailed.Raise(PurchaseFailure{productId, "Unknown product.", true});
        return;
    }
    if (_pending) {
        PurchaseFailed.Raise(PurchaseFailure{productId, "Another purchase is in progress.", true});
        return;
    }
    // Filled before the event, so a listener that calls Resolve from inside PurchaseStarted finds
    // the purchase waiting.
    _pending = *product;
    PurchaseStarted.Raise(productId);
    // A listener may have resolved it already.
    if (_pending) PurchaseRequested.Raise(*_pending);
}

void SandboxStore::Resolve(Outcome outcome) {
    if (!_pending) return;
    // The slot is emptied before any report is raised, so a listener may start the next purchase
    // from inside it.
    const StoreProduct product = *std::exchange(_pending, std::nullopt);
    switch (outcome) {
        case Outcome::Succeed:
            PurchaseFinished.Raise(PurchaseReceipt{product.productId, NewTransactionId(), true});
            return;
        case Outcome::Fail:
            PurchaseFailed.Raise(PurchaseFailure{product.productId, "Test purchase failed.", true});
            return;
        case Outcome::Cancel:
            PurchaseFailed.Raise(PurchaseFailure{product.productId, "Test purchase cancelled.", true});
            return;
    }
}

const StoreProduct* SandboxStore::Find(const std::string& productId) const {
    for (const StoreProduct& product : _products)
        if (product.productId == productId) return &product;
    return nullptr;
}

std::string SandboxStore::NewTransactionId() {
    // Unique across launches, as granted ids are kept across launches.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    // Sixteen hex digits padded with zeros: a draw of 255 gives sandbox-00000000000000ff.
    return fmt::format("sandbox-{:016x}", generator());
}

}  // namespace platform
