/*
 * Carries one rewarded request from Trigger to a success or failure action. A ready video is
 * started at once; one still caching is awaited, and either its request result or the timeout ends
 * the wait, each cancelling the other. Once a video has been started, the controller's AdFinished
 * event decides the outcome. The pipe is told of each stage along the way.
 */
#include "ads/RewardedAdTrigger.h"

#include <fmt/format.h>

#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "core/CoroutineController.h"
#include "engine/Routine.h"
#include "services/InternetConnectionController.h"

namespace {

// Numbers the triggers, so that two with the same reason still have different wait routine keys
// and cannot stop each other's wait.
std::uint64_t NextIdentity() {
    static std::uint64_t last = 0;
    return ++last;
}

const char* ResultName(AdNetworkResult result) {
    switch (result) {
        case AdNetworkResult::Fill:
            return "Fill";
        case AdNetworkResult::NoFill:
            return "NoFill";
        case AdNetworkResult::Fail:
            return "Fail";
    }
    return "";
}

}  // namespace

RewardedAdTrigger::RewardedAdTrigger(std::string reason, RewardedTriggerPipe pipe)
    : TriggerPipe(std::move(pipe)),
      _reason(std::move(reason)),
      _waitRoutineKey(fmt::format("{}-{}", "WaitForRequestResultRoutine", NextIdentity())) {}

RewardedAdTrigger::~RewardedAdTrigger() {
    // In a destructor a virtual call runs this class's version, not an override in a derived
    // class.
    Dispose();
    // The wait routine refers to this trigger.
    StopWaitRoutine();
}

RewardedAdTrigger& RewardedAdTrigger::OnSuccess(Action action) {
    _onSuccess = std::move(action);
    return *this;
}

RewardedAdTrigger& RewardedAdTrigger::OnFail(Action action) {
    _onFail = std::move(action);
    return *this;
}

void RewardedAdTrigger::ChangeReason(std::string reason) {
    _reason = std::move(reason);
}

void RewardedAdTrigger::Dispose() {
    _requestResult.Reset();
    _finished.Reset();
    DropActions();
}

void RewardedAdTrigger::Trigger() {
    TriggerPipe.OnTrigger();
    _log.Debug("Trigger called for " + _reason);
    if (InternetConnectionController::InternetReachability() == platform::ReachabilityLevel::NotReachable) {
        _log.Debug("No internet " + _reason);
        Fail();
        TriggerPipe.OnNoInternet();
        return;
    }
    OstAd* ad = OstAd::Instance();
    OstAdController* controller = OstAdController::Instance();
    if (ad && controller && ad->IsRewardedVideoReady()) {
        _log.Debug("Video ready, display rewarded " + _reason);
        // Subscribed before the start, so that a result raised during the call is not missed.
        AddFinishedHandler();
        controller->StartRewarded(_reason);
        return;
    }
    // Nothing is ready and nothing is caching, so waiting would be pointless.
    if (!ad || !controller || !ad->IsRewardedVideoWatchable()) {
        Fail();
        TriggerPipe.OnAdFinished(false);
        return;
    }
    _log.Debug("Video not ready but caching, wait for ad result " + _reason);
    TriggerPipe.OnWaitForAd();
    _requestResult = engine::Subscription(
        OstAdController::AdRequestResult,
        [this](AdFormat format, AdNetworkResult result) { OnRequestResult(format, result); });
    CoroutineController::StartCoroutine(WaitForRequestResultRoutine(), _waitRoutineKey, true);
}

// The event also carries the results of other formats, which must not end this wait. The routine
// is stopped before the result is handled; otherwise its timeout could later fail a video that is
// already showing.
void RewardedAdTrigger::OnRequestResult(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo) return;
    _log.Debug(fmt::format("Ad request result: {} {}", ResultName(result), _reason));
    _requestResult.Reset();
    StopWaitRoutine();
    if (result == AdNetworkResult::Fill) {
        TriggerPipe.OnAdReady();
        AddFinishedHandler();
        if (OstAdController* controller = OstAdController::Instance()) controller->StartRewarded(_reason);
        return;
    }
    TriggerPipe.OnAdNotReady();
    _finished.Reset();
    Fail();
}

// Ignores finished interstitials, which share the event. The success action is taken out before it
// runs, so it runs once at most and may itself set a new one.
void RewardedAdTrigger::OnFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo) return;
    _requestResult.Reset();
    _finished.Reset();
    if (result == AdUserResult::Watched) {
        TriggerPipe.OnAdFinished(true);
        // The failure action stays set.
        if (Action success = std::exchange(_onSuccess, nullptr)) success();
        return;
    }
    TriggerPipe.OnAdFinished(false);
    Fail();
}

// Treats a timeout, 5 seconds by default, like a request without a video. With the subscription
// gone, a video that arrives later is not started by this request.
engine::Routine RewardedAdTrigger::WaitForRequestResultRoutine() {
    co_yield engine::WaitForSeconds{RequestWait};
    _log.Debug("Request timeout " + _reason);
    _requestResult.Reset();
    _finished.Reset();
    TriggerPipe.OnAdNotReady();
    Fail();
}

void RewardedAdTrigger::AddFinishedHandler() {
    _finished =
        engine::Subscription(OstAdController::AdFinished,
                             [this](AdFormat format, AdUserResult result) { OnFinished(format, result); });
}

void RewardedAdTrigger::StopWaitRoutine() {
    if (CoroutineController::IsCoroutineRunning(_waitRoutineKey))
        CoroutineController::StopCoroutine(_waitRoutineKey);
}

void RewardedAdTrigger::Fail() {
    // Taken out first: the action may dispose this trigger.
    Action failure = std::exchange(_onFail, nullptr);
    // Cleared before the call, not after, so that actions the failure handler sets for another
    // attempt are kept.
    DropActions();
    if (failure) failure();
}

void RewardedAdTrigger::DropActions() {
    _onSuccess = nullptr;
    _onFail = nullptr;
}
