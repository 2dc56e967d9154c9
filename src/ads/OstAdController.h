#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/StartInterstitialResult.h"
#include "core/AdFormat.h"
#include "core/AdNetworkResult.h"
#include "core/AdUserResult.h"
#include "core/DateTime.h"
#include "core/OstLog.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "services/RemoteVariable.h"
#include "services/Stopwatch.h"

class OstAd;
namespace platform {
struct PurchaseReceipt;
}

// The game's entry to advertising: relays the ad wrapper's events as static events, switches the
// formats on at launch, paces interstitials, and holds the no-ads switch and the timed disable.
class OstAdController : public SingletonBehaviour<OstAdController> {
public:
    static constexpr const char* AdIsFirstTimeKey = "gmAdIsFirstTime";
    static constexpr const char* IsAdsActiveKey = "gmIsAdsActive";
    static constexpr const char* ShownInterstitialCountKey = "gmShownInterstitialCount";
    static constexpr const char* AdsDisabledUntilKey = "gmAdsDisabledUntil";

    static inline engine::Event<> InterstitialCantBeWatched;
    static inline engine::Event<AdFormat, AdNetworkResult> AdRequestResult;
    // Interstitial or RewardedVideo, when the ad starts showing.
    static inline engine::Event<AdFormat> AdStarted;
    static inline engine::Event<AdFormat, AdUserResult> AdFinished;
    // The reason text of the request, and Watched or Aborted.
    static inline engine::Event<const std::string&, AdUserResult> RewardedVideoFinished;
    static inline engine::Event<bool> BannerVisibilityStateChanged;
    static inline engine::Event<bool> RewardedVideoWatchableStateChanged;
    static inline engine::Event<> RewardedVideoStartRequestReceivedLocally;
    static inline engine::Event<> InterstitialStartAttempted;
    static inline engine::Event<> StartedToWaitForRewardedVideo;
    static inline engine::Event<> StoppedToWaitForRewardedVideo;
    static inline engine::Event<> DisableForcedAdTimerFinished;
    static inline engine::Event<> RewardedStartAttempted;
    static inline engine::Event<bool> IsForcedAdsActiveChanged;

    // Whether buying a product removes the ads; the scene sets it to ask the shop. Unset, none does.
    static inline std::function<bool(const std::string& productId)> IsNoAdsProduct;

    // Created when the controller starts.
    std::unique_ptr<RemoteInt> InterstitialCooldown;
    std::unique_ptr<RemoteInt> InterstitialCooldownForFirstSession;
    DateTime InterstitialLastShownAt = DateTime::MinValue();
    int CurrentInterstitialCooldown = -1;
    DateTime NextInterstitalDate = DateTime::MinValue();

    virtual void InitializeAds();
    virtual void StartBanner();
    // "OnCooldown", "AdStarted" or "AdFailed".
    virtual std::string StartInterstitial();
    virtual void StartRewarded(const std::string& reason);

    void ToggleBannerVisibility(bool toggle);
    bool IsForcedAdsActive() const;
    void SetIsForcedAdsActive(bool value);
    void DisableForcedAdsFor(int minutes);
    void DelayInterstitialAdsFor(int seconds);
    void ResetInterstitialCooldown();
    // Switches the formats whose flag is set off.
    void ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded);
    void DisableAllAds();
    void SetContent(bool isAllowed);
    void ForceShowInterstitial();

    bool IsBannerReady();
    bool IsInterstitialReady();
    bool IsRewardedVideoReady();
    bool IsRewardedVideoCaching();
    bool IsRewardedVideoWatchable();
    bool IsBannerVisible();
    const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }
    DateTime AdsDisabledUntilDate() const { return _adsDisabledUntilDate; }
    static int ShownInterstitialCount();
    bool IsInterstitialInCooldown() const;
    // Negative once passed.
    double RemainingInterstitialCooldown() const;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    OstAd* Wrapper();
    void OnAdFinished(AdFormat format, AdUserResult result);
    void OnRewardedStartRequest();
    void OnRewardedVideoFinished(const std::string& reason, AdUserResult result);
    void OnLateCooldownUpdate();
    void RunEnableTimer();
    void OnPurchaseFinished(const platform::PurchaseReceipt& receipt);
    DateTime DisabledUntilOrNow() const;

    OstLog _log{"OstAdController", DebugLevels::Debug};
    engine::ObjectRef<OstAd> _wrapper;
    std::string _lastStartInterstitialResult;
    DateTime _adsDisabledUntilDate = DateTime::MinValue();
    std::optional<Stopwatch> _rewardedStopwatch;
    bool _isFirstRun = false;
    int _initialCooldown = 0;
    RemoteInt* _chosenCooldown = nullptr;
    engine::Subscription _lateCooldown;
    std::vector<engine::Subscription> _subscriptions;
};
