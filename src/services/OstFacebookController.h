#pragma once

#include <optional>
#include <string>

#include "core/AdFormat.h"
#include "core/OstLog.h"
#include "platform/SocialSdk.h"
#include "services/IDFAAuthorizationStatus.h"

// Starts the social-network SDK (platform::SocialSdk::Current()), activates the app with it, sets
// its advertiser-tracking flag from the tracking consent and logs a few app events.
class OstFacebookController {
public:
    // A start-up hook: starts the SDK.
    static void Initialize();
    // The SDK's callbacks.
    static void InitCallback();
    static void OnHideGame(bool isGameShown);

    static void OnInitialize();
    static void ActivateApp();
    static void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);
    static void SendCustomEvent(const std::string& eventKey,
                                const std::optional<platform::SocialSdk::Parameters>& customParameters);
    static void SendLevelReachedEvent(int levelReached);
    // Handed the ad shows by the ads' relay.
    static void OnAdStarted(AdFormat adFormat);

private:
    static const OstLog& Log();
};
