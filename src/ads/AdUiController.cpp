/*
 * Drives the overlays from ad events through static handlers, so no component instance has to stay
 * alive. The start of a rewarded wait opens the loading overlay and sets up two temporary
 * subscriptions. Whichever fires first, the end of the wait or the finish of a rewarded video,
 * removes both and closes or replaces the overlay. Consent requests take a separate, permanent
 * subscription.
 */
#include "ads/AdUiController.h"

#include <memory>

#include "ads/AdContentTypes.h"
#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayParams.h"

namespace {

// Shared by the static handlers and filled only while a rewarded wait is on.
engine::Subscription waitStopped;
engine::Subscription adFinished;

}  // namespace

void AdUiController::Initialize() {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;
    OstAdController::StartedToWaitForRewardedVideo.Add(&AdUiController::OnWaitStarted);
}

void AdUiController::Awake() {
    // Guards against a second instance or a reloaded scene: the handler is never removed, so
    // adding it again would answer one consent request twice.
    static bool subscribed = false;
    if (subscribed) return;
    subscribed = true;
    OstAd::ConsentTriggered.Add(&AdUiController::OnConsentTriggered);
}

void AdUiController::RemoveWaitHandlers() {
    waitStopped.Reset();
    adFinished.Reset();
}

void AdUiController::CloseOverlayAndOpen(const std::string& contentType) {
    OverlayManager* overlays = Nav::Overlay();
    if (!overlays) return;
    // The new overlay opens from the close callback, so the two don't overlap. The manager is
    // looked up again there because it may have gone by then, and the content type is captured by
    // value to outlive the caller's string.
    overlays->CloseAndDo([contentType] {
        if (OverlayManager* manager = Nav::Overlay()) manager->Open(contentType);
    });
}

void AdUiController::OnWaitStarted() {
    RemoveWaitHandlers();
    waitStopped =
        engine::Subscription(OstAdController::StoppedToWaitForRewardedVideo, &AdUiController::OnWaitStopped);
    adFinished = engine::Subscription(OstAdController::AdFinished, &AdUiController::OnAdFinished);
    CloseOverlayAndOpen(ContentTypes::LoadingOverlay);
}

void AdUiController::OnWaitStopped() {
    RemoveWaitHandlers();
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Close();
}

void AdUiController::OnAdFinished(AdFormat format, AdUserResult result) {
    // Another format finishing leaves the wait and its loading overlay as they are.
    if (format != AdFormat::RewardedVideo) return;
    // Removed before any overlay changes; otherwise a later stop event would close the
    // ads-not-ready overlay opened just below.
    RemoveWaitHandlers();
    if (result == AdUserResult::NotAvailable) {
        CloseOverlayAndOpen(AdContentTypes::AdsNotReadyOverlay);
    } else if (OverlayManager* overlays = Nav::Overlay()) {
        overlays->Close();
    }
}

void AdUiController::OnConsentTriggered() {
    OverlayManager* overlays = Nav::Overlay();
    if (!overlays) return;
    overlays->CloseAndDo([] {
        if (OverlayManager* manager = Nav::Overlay()) {
            manager->Open(std::make_shared<OverlayParams>(AdContentTypes::ConsentOverlay, false, true, true));
        }
    });
}
