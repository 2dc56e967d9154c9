#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AttributionListener.h"

namespace platform {

// Who mediated an ad whose revenue is logged.
enum class MediationNetworkType { Custom, AdMediation };

// The install-attribution SDK. Until one is installed the desktop one (which logs) is used.
class AttributionSdk {
public:
    // Event and revenue values, in the order they are given.
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionSdk() = default;

    // Makes an SDK current; null puts back the desktop one.
    static void Install(std::unique_ptr<AttributionSdk> sdk);
    static AttributionSdk& Current();

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SetCollectAndroidId(bool collect) = 0;
    // The developer key is a secret: never log it in the clear.
    virtual void InitSdk(const std::string& devKey, const std::string& appId,
                         AttributionListener* listener) = 0;
    virtual void StartSdk() = 0;
    virtual std::string GetInstallId() const = 0;
    virtual void SendEvent(const std::string& eventName, const std::optional<Values>& eventValues) = 0;
    virtual void LogAdRevenue(const std::string& network, MediationNetworkType mediationNetwork,
                              double revenue, const std::string& currency, const Values& values) = 0;
};

}  // namespace platform
