#pragma once

#include <string>
#include <string_view>

#include "platform/AttributionSdk.h"

namespace platform {

// The desktop has no attribution service: every call is written to the log (the developer key
// masked) and no conversion data ever arrives. Its install id is the installation's id.
class DesktopAttributionSdk final : public AttributionSdk {
public:
    // "(none)" for an empty key, else stars with at most the last four characters shown.
    static std::string MaskKey(std::string_view key);

    void SetIsDebug(bool isDebug) override;
    void StartAdRevenue() override;
    void SetCustomerUserId(const std::string& id) override;
    void SetCollectAndroidId(bool collect) override;
    void InitSdk(const std::string& devKey, const std::string& appId, AttributionListener* listener) override;
    void StartSdk() override;
    std::string GetInstallId() const override;
    void SendEvent(const std::string& eventName, const std::optional<Values>& eventValues) override;
    void LogAdRevenue(const std::string& network, MediationNetworkType mediationNetwork, double revenue,
                      const std::string& currency, const Values& values) override;
};

}  // namespace platform
