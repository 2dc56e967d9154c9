/*
 * Paces interstitials and decides whether forced ads are on, from two dates: NextInterstitalDate,
 * before which StartInterstitial refuses, and _adsDisabledUntilDate, which IsForcedAdsActive
 * combines with a stored flag. OnAwake connects the wrapper's events and the purchase event to
 * handlers; Start sets the first cooldown, restores a stored disable and then either resumes its
 * timer or initializes the ads. When an ad finishes, the handlers first adjust the interstitial
 * date where it applies and then raise the static event, so listeners see the new date.
 */
#include "ads/OstAdController.h"

#include <chrono>

#include <fmt/format.h>

#include "ads/OstAd.h"
#include "core/BoolText.h"
#include "core/CoroutineController.h"
#include "core/DateTimeText.h"
#include "engine/Scene.h"
#include "platform/Preferences.h"
#include "platform/ads/AdNetwork.h"
#include "platform/billing/BillingService.h"
#include "services/InternetConnectionController.h"

namespace {

// Signed and fractional: the result is negative when "to" lies before "from".
double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// Looked up on first use and kept. While no wrapper is found, each call looks again and returns
// null, so callers test the result before using it.
OstAd* OstAdController::Wrapper() {
    if (!_wrapper) _wrapper = GetComponent<OstAd>();
    return _wrapper.Get();
}

void OstAdController::OnAwake() {
    OstAd* ad = Wrapper();
    if (ad) {
        _subscriptions.emplace_back(ad->AdRequestResult, [](AdFormat format, AdNetworkResult result) {
            AdRequestResult.Raise(format, result);
        });
        _subscriptions.emplace_back(ad->AdStarted, [](AdFormat format) { AdStarted.Raise(format); });
        // Unlike the plain relays around it, this handler goes through a member function, because
        // the cooldown has to be restarted before the event is passed on.
        _subscriptions.emplace_back(
            ad->AdFinished, [this](AdFormat format, AdUserResult result) { OnAdFinished(format, result); });
        _subscriptions.emplace_back(ad->RewardedVideoFinished,
                                    [this](const std::string& reason, AdUserResult result) {
                                        OnRewardedVideoFinished(reason, result);
                                    });
        _subscriptions.emplace_back(ad->BannerVisibilityStateChanged,
                                    [](bool visible) { BannerVisibilityStateChanged.Raise(visible); });
        _subscriptions.emplace_back(ad->RewardedVideoWatchableStateChanged, [](bool watchable) {
            RewardedVideoWatchableStateChanged.Raise(watchable);
        });
        _subscriptions.emplace_back(ad->RewardedVideoStartRequestReceivedLocally,
                                    [this] { OnRewardedStartRequest(); });
        _subscriptions.emplace_back(ad->InterstitialStartAttempted,
                                    [] { InterstitialStartAttempted.Raise(); });
        _subscriptions.emplace_back(ad->StartedToWaitForRewardedVideo,
                                    [] { StartedToWaitForRewardedVideo.Raise(); });
        _subscriptions.emplace_back(ad->StoppedToWaitForRewardedVideo,
                                    [] { StoppedToWaitForRewardedVideo.Raise(); });
        _subscriptions.emplace_back(ad->RewardedAttempted, [] { RewardedStartAttempted.Raise(); });
    }
    // Outside the wrapper check, so that a no-ads purchase is stored even when there is no
    // wrapper.
    _subscriptions.emplace_back(
        platform::BillingService::PurchaseFinished,
        [this](const platform::PurchaseReceipt& receipt) { OnPurchaseFinished(receipt); });
}

void OstAdController::Start() {
    gameObject().GetScene().DontDestroyOnLoad(gameObject());
    _log.Debug("Ad controller started");
    // Only the presence of the key tells a first run; the stored 0 is not read here. The test has
    // to come before the write, or no run would count as the first.
    _isFirstRun = !platform::Preferences::HasKey(AdIsFirstTimeKey);
    if (_isFirstRun) platform::Preferences::SetInt(AdIsFirstTimeKey, 0);
    InterstitialCooldown = std::make_unique<RemoteInt>("interstitialCooldown", 30);
    InterstitialCooldownForFirstSession =
        std::make_unique<RemoteInt>("postponeInterstitialsOnFirstSession", 120);

    // Points into one of the two owned variables above, so neither may be replaced while this
    // pointer is in use.
    _chosenCooldown = _isFirstRun ? InterstitialCooldownForFirstSession.get() : InterstitialCooldown.get();
    // Kept because a late remote value is applied as a difference from this starting value.
    _initialCooldown = _chosenCooldown->Value();
    if (!_chosenCooldown->IsUpdated()) {
        _log.Debug(_isFirstRun ? "InterstitialCooldownForFirstSession not updated yet. Wait for update"
                               : "InterstitialCooldown not updated yet. Wait for update");
        _lateCooldown =
            engine::Subscription(_chosenCooldown->ValueUpdated, [this] { OnLateCooldownUpdate(); });
    }
    CurrentInterstitialCooldown = _initialCooldown;
    // The wait counts from launch too, not just from an interstitial that was shown. With the
    // defaults, the first one is held back 120 seconds on a first run and 30 seconds otherwise.
    NextInterstitalDate = DateTime::UtcNow().AddSeconds(_initialCooldown);

    OstAd* ad = Wrapper();
    if (ad && ad->RewardedVideoSettings()) {
        _log.Debug("Rewarded durations extend the next interstitial date");
        // The stopwatch exists only when the setting is on; the rewarded handlers test for it
        // instead of reading the setting again.
        _rewardedStopwatch.emplace();
    }
    _log.Debug(fmt::format("InterstitialInitialCooldown: {}, NextInterstitalDate: {}", _initialCooldown,
                           DateTimeText::ToInvariantString(NextInterstitalDate)));

    if (platform::Preferences::HasKey(AdsDisabledUntilKey)) {
        DateTime stored;
        // Parsed into a temporary: text that cannot be read leaves the date at its minimum, which
        // counts as not disabled.
        if (DateTimeText::TryParseInvariant(platform::Preferences::GetString(AdsDisabledUntilKey), stored)) {
            _adsDisabledUntilDate = stored;
        }
    }
    // A timed disable outlasts a restart. While it still runs, the timer is resumed for the rest
    // of it, and the ads are switched on when it ends.
    if (_adsDisabledUntilDate > DateTime::UtcNow()) {
        RunEnableTimer();
    } else {
        InitializeAds();
    }
}

void OstAdController::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    _subscriptions.clear();
    _lateCooldown.Reset();
}

// Applies a remote cooldown that arrives after Start, once. It shifts by the difference instead of
// counting anew, so time already waited still counts: a start value of 30 and an update to 45 give
// a difference of 15, and the date moves 15 seconds later. A smaller value moves it earlier.
void OstAdController::OnLateCooldownUpdate() {
    _lateCooldown.Reset();
    const int diff = _chosenCooldown->Value() - _initialCooldown;
    CurrentInterstitialCooldown += diff;
    NextInterstitalDate = NextInterstitalDate.AddSeconds(diff);
    _log.Debug(fmt::format("Cooldown Dif: {}, NextInterstitalDate: {}", diff,
                           DateTimeText::ToInvariantString(NextInterstitalDate)));
}

void OstAdController::InitializeAds() {
    // The first two flags follow the forced-ads state; the third is true whatever that state is.
    if (OstAd* ad = Wrapper()) ad->ToggleAds(IsForcedAdsActive(), IsForcedAdsActive(), true);
}

void OstAdController::StartBanner() {
    _log.Debug("Starting Banner");
    if (OstAd* ad = Wrapper()) ad->StartBannerAd();
}

// The cooldown is checked first, so the wrapper is not asked to show anything before the date. A
// missing wrapper counts as a failed start. Starting an ad does not move the date; that happens in
// OnAdFinished once the ad was watched.
std::string OstAdController::StartInterstitial() {
    OstAd* ad = Wrapper();
    if (IsInterstitialInCooldown()) {
        _log.Warning(fmt::format("Interstitial can't be watched now. Wait {} seconds.",
                                 RemainingInterstitialCooldown()));
        InterstitialCantBeWatched.Raise();
        _lastStartInterstitialResult = StartInterstitialResult::OnCooldown;
    } else if (ad && ad->StartInterstitialAd()) {
        _log.Info("Interstitial can be watched now: " + DateTimeText::ToInvariantString(NextInterstitalDate));
        _lastStartInterstitialResult = StartInterstitialResult::AdStarted;
    } else {
        _lastStartInterstitialResult = StartInterstitialResult::AdFailed;
    }
    return _lastStartInterstitialResult;
}

void OstAdController::StartRewarded(const std::string& reason) {
    _log.Info("Starting rewarded video with reason: " + reason);
    if (OstAd* ad = Wrapper()) ad->StartRewardedVideo(reason);
}

void OstAdController::ToggleBannerVisibility(bool toggle) {
    OstAd* ad = Wrapper();
    if (!ad) return;
    _log.Warning(std::string("Toggle Banner: ") + BoolText(toggle), "ToggleBannerVisibility");
    // Hiding goes through regardless; showing needs a connection, and without one the request
    // turns into hiding.
    ad->ToggleBannerVisibility(toggle && InternetConnectionController::HasConnection());
}

// An interstitial that was not watched, or another format, leaves the cooldown and the count as
// they are and is only passed on.
void OstAdController::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
        // From the first watched interstitial on, the regular cooldown applies, so a first session
        // goes from its longer wait, 120 by default, to 30. The current value is kept if the
        // remote variable has not been created yet.
        CurrentInterstitialCooldown =
            InterstitialCooldown ? InterstitialCooldown->Value() : CurrentInterstitialCooldown;
        const DateTime now = DateTime::UtcNow();
        InterstitialLastShownAt = now;
        NextInterstitalDate = now.AddSeconds(CurrentInterstitialCooldown);
        platform::Preferences::SetInt(ShownInterstitialCountKey, ShownInterstitialCount() + 1);
        _log.Info("Next time interstitial will be watched: " +
                  DateTimeText::ToInvariantString(NextInterstitalDate));
    }
    AdFinished.Raise(format, result);
}

// Timing begins at the request, not when the video appears, so loading time is included. The reset
// keeps an earlier video's time out of the new measurement.
void OstAdController::OnRewardedStartRequest() {
    if (_rewardedStopwatch) {
        _log.Debug("Rewarded video requested; measuring its duration");
        _rewardedStopwatch->Reset();
        _rewardedStopwatch->Start();
    }
    RewardedVideoStartRequestReceivedLocally.Raise();
}

void OstAdController::OnRewardedVideoFinished(const std::string& reason, AdUserResult result) {
    if (_rewardedStopwatch) {
        _rewardedStopwatch->Stop();
        const double seconds = _rewardedStopwatch->ElapsedSeconds();
        _log.Debug(fmt::format("Duration of the rewarded ad is: {}", seconds));
        _log.Debug("NextInterstitalDate before: " + DateTimeText::ToInvariantString(NextInterstitalDate));
        // Gives back the time spent on the video, whatever its result. With 20 seconds left at the
        // request and a 30-second video, the date is 10 seconds past at the end; adding 30 leaves
        // the same 20 seconds.
        NextInterstitalDate = NextInterstitalDate.AddSeconds(seconds);
        _log.Debug("NextInterstitalDate after: " + DateTimeText::ToInvariantString(NextInterstitalDate));
    }
    RewardedVideoFinished.Raise(reason, result);
}

// Both conditions must hold: the permanent switch, which counts as on when nothing is stored, and
// no timed disable still running.
bool OstAdController::IsForcedAdsActive() const {
    return platform::Preferences::GetInt(IsAdsActiveKey, 1) == 1 &&
           !(_adsDisabledUntilDate > DateTime::UtcNow());
}

// Changes the banner and interstitial only; rewarded videos are not removed. The flag is stored
// before the event is raised, so a listener that calls IsForcedAdsActive reads the new one.
void OstAdController::SetIsForcedAdsActive(bool value) {
    if (OstAd* ad = Wrapper()) ad->RemoveAds(!value, !value, false);
    platform::Preferences::SetInt(IsAdsActiveKey, value ? 1 : 0);
    IsForcedAdsActiveChanged.Raise(value);
}

void OstAdController::OnPurchaseFinished(const platform::PurchaseReceipt& receipt) {
    // Calling an empty std::function throws, so it is tested first.
    if (IsNoAdsProduct && IsNoAdsProduct(receipt.productId)) SetIsForcedAdsActive(false);
}

// Gives the starting point for new periods, so that they follow a running disable instead of
// overlapping it.
DateTime OstAdController::DisabledUntilOrNow() const {
    const DateTime now = DateTime::UtcNow();
    return _adsDisabledUntilDate > now ? _adsDisabledUntilDate : now;
}

// Periods add up: with 10 minutes still to run, a call with 30 disables the ads for 40 minutes
// from now. Zero or negative minutes change nothing.
void OstAdController::DisableForcedAdsFor(int minutes) {
    if (minutes <= 0) return;
    const DateTime until = DisabledUntilOrNow().AddSeconds(minutes * 60.0);
    const std::string text = DateTimeText::ToInvariantString(until);
    platform::Preferences::SetString(AdsDisabledUntilKey, text);
    _log.Debug("Disable adds until: " + text);
    // Must be set before RunEnableTimer, which takes the remaining time from it.
    _adsDisabledUntilDate = until;
    ToggleBannerVisibility(false);
    RunEnableTimer();
}

void OstAdController::RunEnableTimer() {
    if (_adsDisabledUntilDate == DateTime::MinValue()) return;
    const double remaining = SecondsBetween(DateTime::UtcNow(), _adsDisabledUntilDate);
    _log.Debug(fmt::format("Enable After:{}", remaining));
    if (OstAd* ad = Wrapper()) ad->ToggleAds(false, false, true);
    // The state is read when the time is up, not captured now: if the period was extended or the
    // ads were bought off meanwhile, the flags are false and the ads stay off.
    CoroutineController::DoAfterGivenTime(*this, static_cast<float>(remaining), [this] {
        const bool active = IsForcedAdsActive();
        _log.Debug(std::string("Try to enable ads. IsAdsActive: ") + BoolText(active));
        if (OstAd* ad = Wrapper()) ad->ToggleAds(active, active, true);
        DisableForcedAdTimerFinished.Raise();
    });
}

// Replaces the interstitial date instead of adding to it, and counts from the end of a running
// disable. With 600 seconds of that left, a delay of 30 puts the next interstitial 630 seconds
// from now.
void OstAdController::DelayInterstitialAdsFor(int seconds) {
    if (seconds <= 0) return;
    NextInterstitalDate = DisabledUntilOrNow().AddSeconds(seconds);
}

// Counts a full cooldown from now, as after a watched interstitial, but leaves the last-shown date
// and the stored count alone.
void OstAdController::ResetInterstitialCooldown() {
    NextInterstitalDate = DateTime::UtcNow().AddSeconds(CurrentInterstitialCooldown);
}

// True removes a format here, the reverse of the wrapper's method of the same name, which gets
// false to switch one off.
void OstAdController::ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial,
                                bool shouldRemoveRewarded) {
    if (OstAd* ad = Wrapper())
        ad->RemoveAds(shouldRemoveBanner, shouldRemoveInterstitial, shouldRemoveRewarded);
}

void OstAdController::DisableAllAds() {
    if (OstAd* ad = Wrapper()) ad->DisableAllAds();
}

void OstAdController::SetContent(bool isAllowed) {
    if (OstAd* ad = Wrapper()) ad->SetConsent(isAllowed, true);
}

// Goes straight to the network, past the cooldown and the forced-ads state, and leaves the last
// start result unchanged.
void OstAdController::ForceShowInterstitial() {
    platform::AdNetwork::Current().ShowInterstitial();
}

bool OstAdController::IsBannerReady() {
    OstAd* ad = Wrapper();
    return ad && ad->IsBannerReady();
}

bool OstAdController::IsInterstitialReady() {
    OstAd* ad = Wrapper();
    return ad && ad->IsInterstitialReady();
}

bool OstAdController::IsRewardedVideoReady() {
    OstAd* ad = Wrapper();
    return ad && ad->IsRewardedVideoReady();
}

bool OstAdController::IsRewardedVideoCaching() {
    OstAd* ad = Wrapper();
    return ad && ad->IsRewardedVideoWatchable();
}

// A video still being cached counts as well, since RewardedAdTrigger can wait for it.
bool OstAdController::IsRewardedVideoWatchable() {
    return InternetConnectionController::HasConnection() &&
           (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

bool OstAdController::IsBannerVisible() {
    OstAd* ad = Wrapper();
    return ad && ad->IsBannerVisible;
}

int OstAdController::ShownInterstitialCount() {
    return platform::Preferences::GetInt(ShownInterstitialCountKey, 0);
}

// Exactly at the date the cooldown is already over.
bool OstAdController::IsInterstitialInCooldown() const {
    return NextInterstitalDate > DateTime::UtcNow();
}

double OstAdController::RemainingInterstitialCooldown() const {
    return SecondsBetween(DateTime::UtcNow(), NextInterstitalDate);
}
