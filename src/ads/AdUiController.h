#pragma once

#include "core/AdFormat.h"
#include "core/AdUserResult.h"
#include "engine/Component.h"

// Shows the ad wrapper's own rewarded wait (the loading overlay, then the ads-not-ready overlay
// when it gives up) and the consent overlay when the wrapper asks for consent.
class AdUiController : public engine::Component {
public:
    // The load-time hook; only the first call does anything.
    static void Initialize();

protected:
    void Awake() override;

private:
    static void OnWaitStarted();
    static void OnWaitStopped();
    static void OnAdFinished(AdFormat format, AdUserResult result);
    static void OnConsentTriggered();
    static void RemoveWaitHandlers();
    static void CloseOverlayAndOpen(const std::string& contentType);
};
