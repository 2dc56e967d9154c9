#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/AdFormat.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/IDFAAuthorizationStatus.h"
#include "services/ImpressionData.h"

class OstGmSessionReporting;

// The game-manager client's reporting facade: owns the session reporter, forwards the ad wrapper's
// impressions to it and sends the one-off player attributes.
class OstGmReporting {
public:
    OstGmReporting();
    ~OstGmReporting();
    OstGmReporting(const OstGmReporting&) = delete;
    OstGmReporting& operator=(const OstGmReporting&) = delete;

    void SaveAdWatched(const ImpressionData& data);
    void SaveAdWatched(AdFormat format);
    void UpdateEstimatedAdRevenue(double revenue, AdFormat format);

    void UpdatePlayerAttribution();
    // The token goes out once per install, after login; oneSignalId is only logged.
    void UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId);
    // The callback, when given, gets whether the server answered HTTP 200.
    void UpdateAbTestAttributes(int abTestId, int abTestGroup, std::function<void(bool)> callback);
    void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);
    void OnAdvertisingIdReceived();
    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

    // The string values of the last accepted attribution answer.
    static const std::map<std::string, std::string>& AppsFlyerAttributionParameters() {
        return _appsFlyerAttributionParameters;
    }
    OstGmSessionReporting& SessionReporting() { return *_ostGmSessionReporting; }

private:
    engine::Routine UpdatePlayerAttributionRoutine();
    engine::Routine UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId);
    engine::Routine UpdateAbTestAttributesRoutine(int abTestId, int abTestGroup,
                                                  std::function<void(bool)> callback);
    engine::Routine UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated);
    // Runs action after the retry interval of real time, unless this facade is gone by then.
    void Retry(std::function<void()> action);

    static constexpr int _retryInterval = 10;
    static inline std::map<std::string, std::string> _appsFlyerAttributionParameters;
    std::unique_ptr<OstGmSessionReporting> _ostGmSessionReporting;
    OstLog _log;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Subscription _advertisingIdReceived;
    engine::Subscription _authorizationStatusChanged;
};
