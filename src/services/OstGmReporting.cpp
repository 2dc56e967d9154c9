/*
 * Sends single player attributes to the server (attribution, push token, A/B test group,
 * advertising id) and hands ad events to the session reporter it owns. A send is a coroutine that
 * checks its preconditions, posts a form, yields until the request is done and then looks at the
 * answer. Except for the A/B test data, a failed send is retried and an accepted one sets a flag
 * in OstGmConfig that normally prevents a repeat. As the facade may be destroyed during a wait,
 * code that resumes later tests a weak pointer to _alive before it touches a member.
 */
#include "services/OstGmReporting.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "platform/FormBody.h"
#include "platform/HttpResponse.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmControllerBase.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"
#include "services/OstGmIDFAController.h"
#include "services/OstGmSessionReporting.h"

namespace {

constexpr const char* NotInitializedMessage = "Ostrel GM is NOT initialized yet!";
constexpr double RequestTimeOutSeconds = 10.0;

// Enough of a secret to tell two apart in a log, never the whole of it.
std::string Masked(const std::string& secret) {
    // Up to eight characters are starred out completely, because four visible ones would be half
    // of the secret or more. A secret of 12 characters shows as eight stars and its last four
    // characters.
    if (secret.size() <= 8) return std::string(secret.size(), '*');
    return std::string(secret.size() - 4, '*') + secret.substr(secret.size() - 4);
}

// The routines check OstGm::IsInitialized() before they build this form, as it reads the player id
// at once.
platform::FormBody PlayerRequest() {
    platform::FormBody form = OstGm::CreateRequest();
    form.Add("playerId", std::to_string(OstGm::PlayerId()));
    return form;
}

std::string FailureText(const char* what, const platform::HttpResponse& response) {
    return fmt::format("{}\nresponseCode: {}\nerror: {}\ntext: {}", what, response.status, response.error,
                       platform::BodyForLog(response.body));
}

}  // namespace

OstGmReporting::OstGmReporting()
    : _log("OstGm", DebugLevels::Debug),
      _advertisingIdReceived(OstGmConfig::AdvertisingIdReceived, [this] { OnAdvertisingIdReceived(); }) {
    // The change is awaited only while the status is undecided; otherwise the constructor leaves
    // the advertising id to the AdvertisingIdReceived event alone.
    if (OstGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined)
        _authorizationStatusChanged = engine::Subscription(
            OstGmIDFAController::AuthorizationStatusChanged,
            [this](IDFAAuthorizationStatus status) { OnAuthorizationStatusChanged(status); });
    _ostGmSessionReporting = std::make_unique<OstGmSessionReporting>();
}

// Defined here because the header only forward-declares OstGmSessionReporting, and std::unique_ptr
// needs the complete type to delete it.
OstGmReporting::~OstGmReporting() = default;

void OstGmReporting::SaveAdWatched(const ImpressionData& data) {
    _ostGmSessionReporting->SaveAdWatched(data);
}

void OstGmReporting::SaveAdWatched(AdFormat format) {
    _ostGmSessionReporting->SaveAdWatched(format);
}

void OstGmReporting::UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
    _ostGmSessionReporting->UpdateEstimatedAdRevenue(revenue, format);
}

void OstGmReporting::Retry(std::function<void()> action) {
    std::weak_ptr<bool> alive = _alive;
    CoroutineController::DoAfterGivenTime(static_cast<float>(_retryInterval),
                                          [alive, action = std::move(action)] {
                                              // The check has to come first, because the actions
                                              // passed in hold a bare this pointer.
                                              if (!alive.expired()) action();
                                          });
}

void OstGmReporting::UpdatePlayerAttribution() {
    CoroutineController::StartCoroutine(UpdatePlayerAttributionRoutine());
}

engine::Routine OstGmReporting::UpdatePlayerAttributionRoutine() {
    // Kept in the coroutine frame and not read through this, because the facade may be gone when
    // the routine resumes.
    const std::weak_ptr<bool> alive = _alive;
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage, "UpdatePlayerAdjustAttributionRoutine");
        co_return;
    }
    OstGmConfig& config = *OstGm::Config();
    const std::optional<std::string> conversionData = config.ConversionData();
    // This ends without a retry: once conversion data exists, UpdatePlayerAttribution has to be
    // called again.
    if (!conversionData || conversionData->empty()) {
        _log.Warning("Conversion Data is EMPTY!");
        co_return;
    }
    if (config.IsAttributionUpdated()) {
        _log.Warning("Player Attribution data is ALREADY updated!");
        co_return;
    }
    _log.Debug("Sending UpdatePlayerAppsFlyerAttributes request");
    platform::FormBody form = PlayerRequest();
    form.Add("conversionData", *conversionData);
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updatePlayerAppsFlyerAttributes", form, RequestTimeOutSeconds);
    // The lambda holds its own copy of the request handle, so the polling does not depend on the
    // facade.
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    // Must stay ahead of the first use of _log, Retry or another member after the wait.
    if (alive.expired()) co_return;

    const platform::HttpResponse& response = request.Response();
    std::optional<nlohmann::json> result;
    // A good status is not enough here: the body must also yield a server result, which is
    // unpacked below.
    if (!OstGmHelper::IsStatusSuccess(response.status) ||
        !OstGmHelper::GetServerResult(response.body, result)) {
        _log.Error(FailureText("UpdatePlayerAppsFlyerAttribution FAILED!", response));
        // The retry starts a fresh routine, so the checks above run again and end it if another
        // send succeeded meanwhile.
        Retry([this] { UpdatePlayerAttribution(); });
        co_return;
    }
    config.SetIsAttributionUpdated(true);
    // The map is static and shared by all instances. Clearing it first keeps keys of an earlier
    // answer from surviving next to the new ones.
    _appsFlyerAttributionParameters.clear();
    // Strings are stored without quotes and other values as their JSON text, so the number 7
    // becomes "7".
    for (const auto& [key, value] : result->items())
        _appsFlyerAttributionParameters[key] = value.is_string() ? value.get<std::string>() : value.dump();
    // Pairs a key of the answer with the config setter that takes its value; another field needs
    // only another pair.
    const std::pair<const char*, void (OstGmConfig::*)(std::string_view)> refs[] = {
        {"refSource", &OstGmConfig::SetRefSource},
        {"refCampaign", &OstGmConfig::SetRefCampaign},
        {"refAdGroup", &OstGmConfig::SetRefAdGroup},
        {"refCreative", &OstGmConfig::SetRefCreative},
    };
    for (const auto& [key, setter] : refs) {
        const auto found = _appsFlyerAttributionParameters.find(key);
        // A key the answer lacks leaves the value already in the config as it is.
        if (found != _appsFlyerAttributionParameters.end()) (config.*setter)(found->second);
    }
    _log.Debug(fmt::format(
        "Player Attribution data is updated successfully:\nRefSource:{0}\nRefCampaign:{1}\nRefAdGroup:{2}\n"
        "RefCreative:{3}",
        config.RefSource().value_or(""), config.RefCampaign().value_or(""), config.RefAdGroup().value_or(""),
        config.RefCreative().value_or("")));
}

void OstGmReporting::UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId) {
    _log.Debug(fmt::format("Token: {0}, OneSignalId: {1}", Masked(pushToken), oneSignalId),
               "UpdatePushToken");
    std::weak_ptr<bool> alive = _alive;
    // The strings are captured by value, since the caller's references may be gone by the time
    // initialization is done.
    OstGm::DoAfterInitialized([this, alive, pushToken, oneSignalId] {
        if (!alive.expired())
            CoroutineController::StartCoroutine(UpdatePushTokenRoutine(pushToken, oneSignalId));
    });
}

// The strings are taken by value so that they live in the coroutine frame; references could dangle
// after the wait.
engine::Routine OstGmReporting::UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId) {
    const std::weak_ptr<bool> alive = _alive;
    constexpr const char* prefix = "UpdatePushTokenRoutine";
    if (pushToken.empty()) {
        _log.Error("Push token can NOT be empty");
        co_return;
    }
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage, prefix);
        co_return;
    }
    OstGmConfig& config = *OstGm::Config();
    // The flag is not tied to one token: once it is set, a different token is not sent either.
    if (config.IsPushTokenSent()) {
        _log.Error("PushToken is ALREADY updated!", prefix);
        co_return;
    }
    _log.Debug("Token: " + Masked(pushToken), prefix);
    platform::FormBody form = PlayerRequest();
    form.Add("pushToken", pushToken);
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updatePlayerPushAttributes", form, RequestTimeOutSeconds);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    if (alive.expired()) co_return;

    const platform::HttpResponse& response = request.Response();
    std::optional<nlohmann::json> result;
    if (OstGmHelper::IsStatusSuccess(response.status) &&
        OstGmHelper::GetServerResult(response.body, result)) {
        _log.Debug("Push Token is updated successfully");
        config.SetIsPushTokenSent(true);
    } else {
        _log.Error(FailureText("Push Attributes Update FAILED!", response));
        // Going back through UpdatePushToken waits for initialization and tests the sent flag
        // again.
        Retry([this, pushToken, oneSignalId] { UpdatePushToken(pushToken, oneSignalId); });
    }
}

void OstGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup,
                                            std::function<void(bool)> callback) {
    CoroutineController::StartCoroutine(
        UpdateAbTestAttributesRoutine(abTestId, abTestGroup, std::move(callback)));
}

// The callback runs only when the request has ended. Leaving early, because the client is not
// initialized or the facade is gone, does not call it. There is no sent flag and no retry, so
// repeating a failed update is up to the caller.
engine::Routine OstGmReporting::UpdateAbTestAttributesRoutine(int abTestId, int abTestGroup,
                                                              std::function<void(bool)> callback) {
    const std::weak_ptr<bool> alive = _alive;
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage, "UpdateAbTestAttributesRoutine");
        co_return;
    }
    _log.Debug("Sending updatePlayerAbTestAttributes request");
    platform::FormBody form = PlayerRequest();
    form.Add("abTestId", std::to_string(abTestId));
    form.Add("abTestGroup", std::to_string(abTestGroup));
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updatePlayerAbTestAttributes", form, RequestTimeOutSeconds);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    if (alive.expired()) co_return;

    const bool success = OstGmHelper::IsStatusSuccess(request.Response().status);
    if (success)
        _log.Debug("AB Test Attributes is updated successfully");
    else
        _log.Error("AB Test update FAILED!");
    // Calling an empty std::function would throw, so a caller may leave the callback out.
    if (callback) callback(success);
}

void OstGmReporting::OnAdvertisingIdReceived() {
    std::weak_ptr<bool> alive = _alive;
    OstGmControllerBase::DoAfterInitialized([this, alive] {
        if (alive.expired()) return;
        // The config is tested for null before its session flag is read. In later sessions this
        // event sends nothing, and false keeps the already-sent check in force.
        if (OstGm::Config() && OstGm::Config()->IsFirstSession)
            UpdatePlayerAdvertisingId(false);
        else
            _log.Debug("Not First Session, Skip Advertiser Id Update");
    });
}

void OstGmReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    // Unsubscribing inside the raising is safe: the event calls the handlers it started with.
    _authorizationStatusChanged = engine::Subscription();
    // The subscription ends with the first change, whatever the new status is. Passing true skips
    // the already-sent check, so an authorization given later sends the id even if one went out
    // before.
    if (status == IDFAAuthorizationStatus::Authorized) UpdatePlayerAdvertisingId(true);
}

void OstGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
    CoroutineController::StartCoroutine(UpdatePlayerAdvertisingIdRoutine(skipAdvertisingIdUpdated));
}

engine::Routine OstGmReporting::UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated) {
    const std::weak_ptr<bool> alive = _alive;
    OstGmConfig* config = OstGm::Config();
    // This can run before initialization, so the config may still be null. A null config and a
    // missing, empty or zeroed id all end the routine quietly, without a retry.
    const std::optional<std::string> advertisingId = config ? config->AdvertisingId() : std::nullopt;
    if (!advertisingId || advertisingId->empty() || *advertisingId == OstGmConfig::kZeroedAdvertisingId)
        co_return;
    if (!OstGm::IsInitialized()) {
        _log.Warning(NotInitializedMessage, "UpdatePlayerAdvertisingIdRoutine");
        // Calls the starting method and not the rest of this routine, so that the id is read
        // afresh after initialization.
        OstGm::DoAfterInitialized([this, alive, skipAdvertisingIdUpdated] {
            if (!alive.expired()) UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated);
        });
        co_return;
    }
    if (!skipAdvertisingIdUpdated && config->IsAdvertisingIdUpdated()) {
        _log.Info("Advertising Id is ALREADY Sent!");
        co_return;
    }
    _log.Debug("Sending updatePlayerAdvertiserId request");
    platform::FormBody form = PlayerRequest();
    form.Add("advertiserId", *advertisingId);
    const platform::HttpRequestHandle request =
        OstGmHttp::Post("updatePlayerAdvertiserId", form, RequestTimeOutSeconds);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);
    if (alive.expired()) co_return;

    // The status alone decides here; unlike the attribution and push routines, the body is not
    // examined.
    if (OstGmHelper::IsStatusSuccess(request.Response().status)) {
        _log.Debug("Player Advertising Id is updated successfully");
        config->SetIsAdvertisingIdUpdated(true);
    } else {
        _log.Error("Player Advertising Id could NOT be updated! Retrying...");
        // The same argument is passed on, so a send that was to ignore the sent flag still ignores
        // it on the retry.
        Retry([this, skipAdvertisingIdUpdated] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); });
    }
}
