/*
 * Brings up the social SDK and holds back app activation until the tracking consent is known.
 * Initialize reaches OnInitialize either directly or through the SDK's InitCallback. From there
 * the app is activated at once, or OnAuthorizationStatusChanged does it when the player decides.
 * In both cases the advertiser-tracking flag is set before ActivateApp. Custom events are
 * independent of that path and go through SendCustomEvent.
 */
#include "services/OstFacebookController.h"

#include <fmt/format.h>

#include "core/BoolText.h"
#include "engine/Event.h"
#include "engine/Time.h"
#include "services/OstGmIDFAController.h"

using platform::SocialSdk;

namespace {

// Holds the pending consent subscription between OnInitialize and the player's decision. The class
// has static methods only, so there is no instance to own it.
engine::Subscription& StatusSubscription() {
    static engine::Subscription subscription;
    return subscription;
}

}  // namespace

void OstFacebookController::Initialize() {
    SocialSdk& sdk = SocialSdk::Current();
    // An SDK that is already up gets no new Init call, so OnInitialize is called directly.
    if (sdk.IsInitialized()) {
        OnInitialize();
        Log().Debug("Facebook SDK is already INITIALIZED!", "Initialize");
    } else {
        sdk.Init(&InitCallback, &OnHideGame);
        Log().Debug("Initializing Facebook SDK", "Initialize");
    }
}

void OstFacebookController::InitCallback() {
    // The callback arrives for failure as well, so the outcome is asked of the SDK; on failure the
    // app is not activated.
    const bool initialized = SocialSdk::Current().IsInitialized();
    Log().Debug(std::string("Facebook initialize result: ") + BoolText(initialized));
    if (initialized) {
        OnInitialize();
    } else {
        Log().Error("Failed to Initialize the Facebook SDK");
    }
}

void OstFacebookController::OnHideGame(bool isGameShown) {
    // Hiding the game sets the time scale to 0, which halts scaled time; showing it again sets 1.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void OstFacebookController::OnInitialize() {
    SocialSdk& sdk = SocialSdk::Current();
    if (OstGmIDFAController::IsAuthorizationNeeded()) {
        const IDFAAuthorizationStatus status = OstGmIDFAController::IDFAAuthorizationStatus();
        // Undecided consent leaves before ActivateApp, so neither the tracking flag nor the
        // activation happens until the status changes.
        if (status == IDFAAuthorizationStatus::NotDetermined) {
            Log().Debug("Wait for authorization!");
            StatusSubscription() = engine::Subscription(OstGmIDFAController::AuthorizationStatusChanged,
                                                        &OnAuthorizationStatusChanged);
            return;
        }
        // Only Authorized enables tracking; Denied, Restricted and NotNecessary give false on this
        // branch.
        const bool enabled = status == IDFAAuthorizationStatus::Authorized;
        Log().Debug(std::string("AdvertiserTrackingEnabled: ") + BoolText(enabled));
        sdk.SetAdvertiserTrackingEnabled(enabled);
    } else {
        // Where no consent is required, tracking is enabled without looking at a status.
        sdk.SetAdvertiserTrackingEnabled(true);
    }
    ActivateApp();
}

void OstFacebookController::ActivateApp() {
    SocialSdk::Current().ActivateApp();
    Log().Info("Facebook activated");
}

void OstFacebookController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    // Dropped first, so the decision is handled once and a later status change does not activate
    // the app again.
    StatusSubscription().Reset();
    const bool enabled = status == IDFAAuthorizationStatus::Authorized;
    Log().Debug(std::string("FacebookAdvertiserTrackingEnabled: ") + BoolText(enabled));
    SocialSdk::Current().SetAdvertiserTrackingEnabled(enabled);
    ActivateApp();
}

void OstFacebookController::SendCustomEvent(const std::string& eventKey,
                                            const std::optional<SocialSdk::Parameters>& customParameters) {
    Log().Debug("Sending custom event: " + eventKey);
    SocialSdk::Current().LogAppEvent(eventKey, std::nullopt, customParameters);
}

void OstFacebookController::SendLevelReachedEvent(int levelReached) {
    Log().Debug(fmt::format("Sending level reached event: {}", levelReached));
    // The level is part of the event name, so level 12 is logged as "level_reached_12" without
    // parameters.
    SendCustomEvent(fmt::format("level_reached_{}", levelReached), std::nullopt);
}

void OstFacebookController::OnAdStarted(AdFormat adFormat) {
    // Other formats, banners among them, log nothing here.
    if (adFormat == AdFormat::Interstitial) {
        Log().Debug("Reported InterstitialShow");
        SendCustomEvent("InterstitialShow", std::nullopt);
    } else if (adFormat == AdFormat::RewardedVideo) {
        Log().Debug("Reported RewardedShow");
        SendCustomEvent("RewardedShow", std::nullopt);
    }
}

const OstLog& OstFacebookController::Log() {
    static const OstLog log("OstFacebookController", DebugLevels::Debug);
    return log;
}
