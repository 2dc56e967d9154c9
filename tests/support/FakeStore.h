#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/billing/BillingService.h"

namespace test {

// A scripted store: purchases wait until the test finishes or fails them, unless an outcome is set
// to apply at once; old transactions can be delivered again without a new payment.
class FakeStore final : public platform::BillingService {
public:
    enum class Outcome { Wait, Succeed, Fail };

    bool ready = true;
    std::map<std::string, std::string> prices;
    Outcome outcome = Outcome::Wait;
    // Every product asked for, in order.
    std::vector<std::string> purchases;

    bool IsReady() const override { return ready; }
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;

    // End the oldest waiting purchase; the transaction id is made up when empty. Returns it.
    std::string Finish(std::string transactionId = "");
    void Fail(const std::string& reason = "Payment declined.");
    // A purchase reported again, without a new payment.
    static void Redeliver(const std::string& productId, const std::string& transactionId);

private:
    std::vector<std::string> _waiting;
    int _lastTransaction = 0;
};

}  // namespace test
