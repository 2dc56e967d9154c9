/*
 * Subscribes to the static ad events when the component starts and passes each on to the
 * attribution controller on the same game object. The start of an ad also goes to the social SDK
 * controller. The subscriptions are held in one list, and emptying it on destruction ends the
 * forwarding.
 */
#include "ads/AdEventRelay.h"

#include <string>

#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "engine/GameObject.h"
#include "services/OstFacebookController.h"
#include "services/OstGMAppsFlyerController.h"

void AdEventRelay::Start() {
    // Looked up once, here, but held as a reference that is checked at every event: if the
    // controller is absent or already destroyed, the event is dropped and not called on a dead
    // object.
    const engine::ObjectRef<OstGMAppsFlyerController> attribution(GetComponent<OstGMAppsFlyerController>());
    // Turns a member function into a callable for an event of any signature. The inner lambda
    // copies the reference and the member pointer, so it stays valid after Start returns, and it
    // hands on whatever arguments the event carries.
    const auto relay = [attribution](auto handler) {
        return [attribution, handler](auto&&... args) {
            if (OstGMAppsFlyerController* controller = attribution.Get()) (controller->*handler)(args...);
        };
    };
    _subscriptions.emplace_back(OstAd::ImpressionTracked,
                                relay(&OstGMAppsFlyerController::OnImpressionTracked));
    _subscriptions.emplace_back(OstAdController::InterstitialStartAttempted,
                                relay(&OstGMAppsFlyerController::OnInterstitialAttempted));
    _subscriptions.emplace_back(OstAdController::RewardedStartAttempted,
                                relay(&OstGMAppsFlyerController::OnRewardedStartAttempted));
    _subscriptions.emplace_back(OstAdController::AdStarted, relay(&OstGMAppsFlyerController::OnAdStarted));
    // A static handler, so it needs no controller instance and runs even when the attribution
    // controller is gone.
    _subscriptions.emplace_back(OstAdController::AdStarted, &OstFacebookController::OnAdStarted);
    _subscriptions.emplace_back(OstAdController::RewardedVideoFinished,
                                relay(&OstGMAppsFlyerController::OnRewardedVideoFinished));
    _subscriptions.emplace_back(OstAdController::AdRequestResult,
                                relay(&OstGMAppsFlyerController::OnAdRequestResult));
    _subscriptions.emplace_back(OstAdController::AdFinished, relay(&OstGMAppsFlyerController::OnAdFinished));
}

void AdEventRelay::OnDestroy() {
    _subscriptions.clear();
}
