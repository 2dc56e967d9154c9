#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/billing/BillingService.h"
#include "platform/billing/StoreProduct.h"

namespace platform {

// The store of the desktop game: no money moves. Each purchase waits, marked on screen as a test
// purchase, until the tester lets it succeed, fail or be cancelled.
class SandboxStore final : public BillingService {
public:
    enum class Outcome { Succeed, Fail, Cancel };

    // Raised for each purchase that waits for its outcome; the on-screen sheet listens.
    engine::Event<const StoreProduct&> PurchaseRequested;

    explicit SandboxStore(std::vector<StoreProduct> products) : _products(std::move(products)) {}

    bool IsReady() const override { return true; }
    std::string PriceText(const std::string& productId) const override;
    // An unknown product, or a second purchase while one waits, fails at once.
    void Purchase(const std::string& productId) override;

    const std::optional<StoreProduct>& Pending() const { return _pending; }
    // Ends the waiting purchase; nothing when none waits.
    void Resolve(Outcome outcome);

private:
    const StoreProduct* Find(const std::string& productId) const;
    static std::string NewTransactionId();

    std::vector<StoreProduct> _products;
    std::optional<StoreProduct> _pending;
};

}  // namespace platform
