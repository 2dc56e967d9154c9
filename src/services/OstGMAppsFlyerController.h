#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/AdFormat.h"
#include "core/AdNetworkResult.h"
#include "core/AdUserResult.h"
#include "core/OstImpressionData.h"
#include "core/OstLog.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "platform/AttributionListener.h"
#include "platform/AttributionSdk.h"
#include "services/IDFAAuthorizationStatus.h"

// Connects the game to the install-attribution SDK (platform::AttributionSdk::Current()): starts it
// with the application's identity, stores the install's conversion data for the game-manager server
// and asks for the attribution report, and turns the ad events into the SDK's in-app events and
// ad-revenue records (handed to it by the ads' relay). It lives for the whole run and is the SDK's
// listener.
class OstGMAppsFlyerController : public SingletonBehaviour<OstGMAppsFlyerController>,
                                 public platform::AttributionListener {
public:
    // Raised with whether an attribution status was found, once the conversion data was read.
    engine::Event<bool> DeeplinkCheckCompleted;

    // The SDK's developer key, a secret set with the scene (GameSetup::AttributionDevKey); never logged.
    std::string DevToken;

    bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
    // Setting true raises DeeplinkCheckCompleted.
    void SetIsDeeplinkCheckCompleted(bool value);
    // Any status but "Organic", the empty one included.
    bool IsDeeplinkSession() const { return _afStatus != "Organic"; }

    void Report(const std::string& eventName,
                const std::optional<platform::AttributionSdk::Values>& eventValues = std::nullopt);
    void SendLevelReachedEvent(int levelReached);
    static std::string DictToStr(const nlohmann::json& map);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    void OnImpressionTracked(const OstImpressionData& impressionData);
    void OnAdStarted(AdFormat adFormat);
    void OnInterstitialAttempted();
    void OnRewardedStartAttempted();
    void OnAdRequestResult(AdFormat adFormat, AdNetworkResult result);
    void OnAdFinished(AdFormat adFormat, AdUserResult result);
    void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result);
    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);
    void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);
    void ReportAuthorizationEvent(const std::string& decision);
    void SetAttribution(const std::string& afStatus);

protected:
    void OnAwake() override {}
    void Start() override;

private:
    static const OstLog& Log();

    // Conversion-data keys that are not kept for the server.
    static constexpr std::array<const char*, 19> _excludedFieldList = {
        "click_time",     "is_branded_link",   "ts",
        "agency",         "http_referrer",     "af_cpi",
        "cost_cents_USD", "is_universal_link", "install_time",
        "iscache",        "af_click_lookback", "af_r",
        "clickid",        "is_first_launch",   "redirect_response_data",
        "orig_cost",      "match_type",        "retargeting_conversion_type",
        "af_message"};

    bool _isDeeplinkCheckCompleted = false;
    std::string _afStatus;
    static inline bool _isAuthorizationInitiatedAtStart = false;
    static inline int _authorizationCount = 0;
    static inline bool _isInitialAuthorization = false;

    std::vector<engine::Subscription> _subscriptions;
};
