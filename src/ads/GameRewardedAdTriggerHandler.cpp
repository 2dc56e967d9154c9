/*
 * Turns the states of a rewarded request into what the player sees. The blocker goes up on the
 * trigger and comes down once the request ends, with or without an ad.
 */
#include "ads/GameRewardedAdTriggerHandler.h"

#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"

void GameRewardedAdTriggerHandler::SetBlockerActive(bool active) {
    if (engine::GameObject* blocker = ScreenBlocker.Get()) blocker->SetActive(active);
}

void GameRewardedAdTriggerHandler::CloseOverlayAndOpen(const std::string& contentType) {
    OverlayManager* overlays = Nav::Overlay();
    if (!overlays) return;
    // Closing comes first, so that it applies to an overlay already open, such as the loading one,
    // and not to the one opened next.
    overlays->Close();
    overlays->Open(contentType);
}

void GameRewardedAdTriggerHandler::OnTrigger() {
    SetBlockerActive(true);
}

void GameRewardedAdTriggerHandler::OnNoInternet() {
    SetBlockerActive(false);
    CloseOverlayAndOpen(ContentTypes::NoInternetOverlay);
}

void GameRewardedAdTriggerHandler::OnWaitForAd() {
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Open(ContentTypes::LoadingOverlay);
}

// The blocker stays up here, because the ad is still to come; OnAdFinished lowers it.
void GameRewardedAdTriggerHandler::OnAdReady() {
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Close();
}

void GameRewardedAdTriggerHandler::OnAdNotReady() {
    SetBlockerActive(false);
    CloseOverlayAndOpen(ContentTypes::AdsNotReadyOverlay);
}

void GameRewardedAdTriggerHandler::OnAdFinished(bool /*watched*/) {
    SetBlockerActive(false);
}
