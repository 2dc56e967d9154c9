/*
 * Keeps the one current store in a function-local static that starts as a closed store and is
 * replaced, never set to null, so Current can dereference it unchecked.
 */
#include "platform/billing/BillingService.h"

namespace platform {
namespace {

class ClosedStore final : public BillingService {
public:
    bool IsReady() const override { return false; }
    std::string PriceText(const std::string&) const override { return {}; }
    void Purchase(const std::string& productId) override {
        PurchaseFailed.Raise(PurchaseFailure{productId, "No store is installed.", true});
    }
};

std::unique_ptr<BillingService>& Installed() {
    static std::unique_ptr<BillingService> service = std::make_unique<ClosedStore>();
    return service;
}

}  // namespace

void BillingService::Install(std::unique_ptr<BillingService> service) {
    // The previous store is destroyed here, so a reference obtained from Current must not be kept
    // across an install.
    Installed() = service ? std::move(service) : std::make_unique<ClosedStore>();
}

BillingService& BillingService::Current() {
    return *Installed();
}

}  // namespace platform
