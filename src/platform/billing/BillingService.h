#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace platform {

// One finished purchase as the store reports it. A store reports a purchase again, without a new
// payment, when it never learnt that the game granted it (after a crash, on another launch).
struct PurchaseReceipt {
    std::string productId;
    std::string transactionId;
    bool newPayment = true;
};

// One purchase that did not go through (cancelled by the player included).
struct PurchaseFailure {
    std::string productId;
    std::string reason;
    bool newPayment = true;
};

// The app store's in-app billing. The reports are raised on the main thread, by whichever store is
// installed, so listeners need not follow a change of store. Until one is installed a store that
// is never ready and sells nothing is used.
class BillingService {
public:
    static inline engine::Event<const std::string&> PurchaseStarted;
    static inline engine::Event<const PurchaseReceipt&> PurchaseFinished;
    static inline engine::Event<const PurchaseFailure&> PurchaseFailed;

    virtual ~BillingService() = default;

    // Makes a store current; null puts back the one that sells nothing.
    static void Install(std::unique_ptr<BillingService> service);
    static BillingService& Current();

    virtual bool IsReady() const = 0;
    // The store's price text of a product; empty for a product the store does not know.
    virtual std::string PriceText(const std::string& productId) const = 0;
    // Starts a purchase; the outcome comes as a report, later or at once.
    virtual void Purchase(const std::string& productId) = 0;
};

}  // namespace platform
