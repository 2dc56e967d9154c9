/*
 * Links the game to the attribution SDK in both directions. Outgoing in-app events pass through
 * Report, while ad revenue goes to the SDK's own revenue call. Incoming conversion data is parsed,
 * trimmed, stored on the first launch and reduced to an attribution status, which SetAttribution
 * keeps before it announces the finished check. Work that needs the game-manager configuration is
 * deferred until that is initialized, and the configuration is still tested for null before use.
 */
#include "services/OstGMAppsFlyerController.h"

#include <fmt/format.h>

#include "core/BoolText.h"
#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "services/DeviceUtility.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmControllerBase.h"
#include "services/OstGmIDFAController.h"
#include "services/OstGmReporting.h"

using platform::AttributionSdk;

void OstGMAppsFlyerController::SetIsDeeplinkCheckCompleted(bool value) {
    _isDeeplinkCheckCompleted = value;
    // The raised value tells whether a status text is present, so _afStatus must be set before
    // this is called with true. Setting false raises nothing, and setting true again raises again.
    if (value) DeeplinkCheckCompleted.Raise(!_afStatus.empty());
}

void OstGMAppsFlyerController::Start() {
    // The SDK is given a pointer to this object as its listener, so the object has to outlive
    // scene changes.
    gameObject().GetScene().DontDestroyOnLoad(gameObject());
    // Subscribes only while the player has yet to decide; a decision made in an earlier run is not
    // reported again. The subscription is kept in a member so that it lasts beyond Start.
    if (OstGmIDFAController::IsAuthorizationNeeded() &&
        OstGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
        _subscriptions.push_back(engine::Subscription(
            OstGmIDFAController::AuthorizationStatusChanged,
            [this](IDFAAuthorizationStatus status) { OnAuthorizationStatusChanged(status); }));
    }
    AttributionSdk& sdk = AttributionSdk::Current();
    sdk.SetIsDebug(false);
    sdk.StartAdRevenue();
    std::string deviceId = platform::Preferences::GetString(OstGmConfig::kSavedDeviceIdKey);
    if (deviceId.empty()) deviceId = DeviceUtility::GetDeviceUniqueId();
    Log().Debug("Device ID: " + deviceId, "StartSdk");
    sdk.SetCustomerUserId(DeviceUtility::GetDeviceUniqueId());
    const std::string& appId = platform::AppInfo::Identifier();
    if (appId.empty()) {
        Log().Warning("The attribution SDK cannot be initialized without an application identifier!",
                      "StartSdk");
    } else {
        sdk.SetCollectAndroidId(true);
        // Hands over the developer key and registers this object for the conversion callbacks.
        // DevToken must therefore be filled in before Start runs.
        sdk.InitSdk(DevToken, appId, this);
    }
    sdk.StartSdk();

    // The first-session flag and the referral source come from the configuration, so the report
    // waits for initialization. The lambda uses this object, hence the WhileAlive wrapper.
    OstGmControllerBase::DoAfterInitialized(engine::WhileAlive(*this, [this] {
        if (!OstGm::Config() || !OstGm::Config()->IsFirstSession) return;
        Log().Debug("Sending first session report...");
        Report("FirstSession", AttributionSdk::Values{{"Source", OstGm::Config()->GetNonEmptyRefSource()}});
        Log().Debug("First session report sent!");
    }));
}

// The single exit for in-app events; leaving out the values passes on an empty optional, not an
// empty set.
void OstGMAppsFlyerController::Report(const std::string& eventName,
                                      const std::optional<AttributionSdk::Values>& eventValues) {
    AttributionSdk::Current().SendEvent(eventName, eventValues);
}

void OstGMAppsFlyerController::SendLevelReachedEvent(int levelReached) {
    Log().Debug(fmt::format("Sending level reached event: {}", levelReached));
    // Level 7 is sent as "level_reached_7", a separate event name per level.
    Report(fmt::format("level_reached_{}", levelReached));
}

std::string OstGMAppsFlyerController::DictToStr(const nlohmann::json& map) {
    return map.dump();
}

// Given {"is_first_launch": true, "af_status": "Organic", "ts": 1}, the stored text keeps
// af_status and gains appsFlyerId, while the other two keys are removed. SetAttribution then
// receives "Organic", so IsDeeplinkSession is false and DeeplinkCheckCompleted is raised with
// true.
void OstGMAppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    AttributionSdk& sdk = AttributionSdk::Current();
    Log().Debug("didReceiveConversionData", conversionData);
    Log().Debug("AppsFlyerId: " + sdk.GetInstallId());
    nlohmann::json map = nlohmann::json::parse(conversionData, nullptr, false);
    // The parse does not throw; malformed text gives a discarded value, which is not an object
    // either, so one test covers both. Returning here also skips SetAttribution, so the check is
    // not marked completed.
    if (!map.is_object()) {
        // Nothing usable arrived: keep whatever an earlier launch stored.
        Log().Error("Conversion data is not a JSON object; it is ignored", "didReceiveConversionData");
        return;
    }
    // Must be read before the loop below, which erases this very key. Only a JSON boolean counts:
    // the string "true" is treated as not a first launch.
    const auto firstLaunch = map.find("is_first_launch");
    const bool isFirstLaunch =
        firstLaunch != map.end() && firstLaunch->is_boolean() && firstLaunch->get<bool>();
    // Erasing a key that is absent does nothing, so the data need not contain every listed field.
    for (const char* key : _excludedFieldList) map.erase(key);
    // An id delivered with the data takes precedence over the one asked of the SDK.
    if (!map.contains("appsFlyerId")) map["appsFlyerId"] = sdk.GetInstallId();
    // Later launches leave the stored text untouched and only refresh the status in memory.
    if (isFirstLaunch) {
        Log().Debug("First Launch, writing conversion data");
        const std::string text = DictToStr(map);
        // The callback can arrive before the configuration exists; the text then goes directly
        // into the preferences, so it is not lost.
        if (OstGm::Config()) {
            OstGm::Config()->SetConversionData(text);
        } else {
            platform::Preferences::SetString(OstGmConfig::kConversionDataKey, text);
        }
    }
    // A missing or non-text status becomes an empty string, which makes DeeplinkCheckCompleted
    // report false.
    const auto status = map.find("af_status");
    SetAttribution(status != map.end() && status->is_string() ? status->get<std::string>() : std::string());
}

// Only logs: the stored data, the status and the completed flag stay as they were.
void OstGMAppsFlyerController::onConversionDataFail(const std::string& error) {
    Log().Debug("didReceiveConversionDataWithError", error);
}

void OstGMAppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    Log().Debug("onAppOpenAttribution", attributionData);
}

void OstGMAppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    Log().Debug("onAppOpenAttributionFailure", error);
}

// The order matters: the status is stored first because both IsDeeplinkSession and the final raise
// read it.
void OstGMAppsFlyerController::SetAttribution(const std::string& afStatus) {
    _afStatus = afStatus;
    Log().Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
    // Without a configuration it is unknown whether the server has the attribution, so that case
    // takes the deferred branch too.
    if (OstGm::Config() && OstGm::Config()->IsAttributionUpdated()) {
        Log().Debug("Attribution is ALREADY updated!");
    } else {
        // Captures nothing from this object and looks up the reporting object only when it runs,
        // when it may still be null.
        OstGm::DoAfterInitialized([] {
            if (OstGmReporting* reporting = OstGm::Reporting()) reporting->UpdatePlayerAttribution();
        });
    }
    SetIsDeeplinkCheckCompleted(true);
}

void OstGMAppsFlyerController::OnImpressionTracked(const OstImpressionData& data) {
    // The SDK's values are texts, so the revenue is formatted for them, while LogAdRevenue also
    // receives it as a number.
    const std::string revenue = NumberText::General(data.Revenue);
    const AttributionSdk::Values values{{"ad_format", data.AdFormat},   {"ad_unit", data.AdUnit},
                                        {"ad_network", data.AdNetwork}, {"revenue", revenue},
                                        {"currency", data.Currency},    {"country", data.Country},
                                        {"placement", data.Placement},  {"ecpmPayload", data.EcpmPayload}};
    Log().Debug("AppsFlyerAdRevenue tracked impression data: " + data.AdFormat + ", " + data.AdUnit + ", " +
                fmt::format("{}, {}, {}, {}, {}, {}", data.AdNetwork, revenue, data.Currency, data.Country,
                            data.Placement, data.EcpmPayload));
    AttributionSdk::Current().LogAdRevenue(data.AdNetwork, platform::MediationNetworkType::AdMediation,
                                           data.Revenue, data.Currency, values);
}

void OstGMAppsFlyerController::OnAdStarted(AdFormat adFormat) {
    // Banners are not reported on start; their event comes from OnAdRequestResult when a request
    // is filled.
    if (adFormat == AdFormat::Interstitial) {
        Log().Debug("Reported InterstitialShow");
        Report("InterstitialShow");
    } else if (adFormat == AdFormat::RewardedVideo) {
        Log().Debug("Reported RewardedShow");
        Report("RewardedShow");
    }
}

void OstGMAppsFlyerController::OnInterstitialAttempted() {
    Log().Debug("Reported InterstitialAttempt");
    Report("InterstitialAttempt");
}

void OstGMAppsFlyerController::OnRewardedStartAttempted() {
    Log().Debug("Reported rewarded video attempt");
    Report("RewardedAttempt");
}

void OstGMAppsFlyerController::OnAdRequestResult(AdFormat adFormat, AdNetworkResult result) {
    // An unfilled banner request sends nothing.
    if (adFormat == AdFormat::Banner && result == AdNetworkResult::Fill) Report("BannerWatched");
}

void OstGMAppsFlyerController::OnAdFinished(AdFormat adFormat, AdUserResult result) {
    // Covers only the rewarded video that could not be shown; results of shown ones are reported
    // by OnRewardedVideoFinished.
    if (adFormat == AdFormat::RewardedVideo && result == AdUserResult::NotAvailable)
        Report("RewardedNotReady");
}

void OstGMAppsFlyerController::OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result) {
    // The source is the event's "Reason", so a result without one is dropped with a warning.
    if (videoSource.empty()) {
        Log().Warning("Video source is EMPTY!");
        return;
    }
    Log().Debug("Video Source: " + videoSource);
    Report("RewardedVideoDetails", AttributionSdk::Values{{"Reason", videoSource},
                                                          {"Result", std::string(AdUserResultName(result))}});
}

// The status name becomes the event's "Result", for example "Denied".
void OstGMAppsFlyerController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    const std::string name(IDFAAuthorizationStatusName(status));
    Log().Debug("Report Authorization status: ", name);
    ReportAuthorizationEvent(name);
}

void OstGMAppsFlyerController::OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count) {
    // Kept so that the decision event that follows carries the same context as "Initiated". Being
    // static, the three values are shared by the class; until the first call they are false, false
    // and 0.
    _isAuthorizationInitiatedAtStart = atStart;
    _isInitialAuthorization = isInitial;
    _authorizationCount = count;
    ReportAuthorizationEvent("Initiated");
}

void OstGMAppsFlyerController::ReportAuthorizationEvent(const std::string& decision) {
    // The decision is copied into the lambda, but the context values are read when it runs, which
    // may be later than this call if initialization is pending.
    OstGm::DoAfterInitialized(engine::WhileAlive(*this, [this, decision] {
        // Without a configuration there are no test ids to attach, so the event is not sent.
        if (!OstGm::Config()) return;
        const std::string abTestId = std::to_string(OstGm::Config()->AbTestId);
        const std::string abTestGroup = std::to_string(OstGm::Config()->AbTestGroup);
        const std::string atStart = BoolText(_isAuthorizationInitiatedAtStart);
        const std::string isInitial = BoolText(_isInitialAuthorization);
        const std::string count = std::to_string(_authorizationCount);
        Log().Debug(fmt::format(
            "ATTNativeOverlay event Reported!\nAbTestId: {0}\nAbTestGroup: {1}\nResult: {2}\nAtStart: {3}\n"
            "IsInitial: {4}\nCount: {5}",
            abTestId, abTestGroup, decision, atStart, isInitial, count));
        Report("ATTNativeOverlay", AttributionSdk::Values{{"AbTestId", abTestId},
                                                          {"AbTestGroup", abTestGroup},
                                                          {"Result", decision},
                                                          {"AtStart", atStart},
                                                          {"IsInitial", isInitial},
                                                          {"Count", count}});
    }));
}

const OstLog& OstGMAppsFlyerController::Log() {
    static const OstLog log("OstGMAppsFlyerController", DebugLevels::Debug);
    return log;
}
