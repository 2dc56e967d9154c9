/*
 * Declares a single component that takes requests through methods and answers later through
 * events, since loading and showing finish after the call returns. For each format an active flag
 * says whether it is wanted and a separate set-up flag whether its callbacks are in place.
 * Start-up runs through ToggleAds; actions that need a started network can be queued with
 * DoAfterInitialized. Subscriptions are held as members so that they can be dropped with the
 * object.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "ads/AdUnit.h"
#include "ads/OstAdSettings.h"
#include "core/AdFormat.h"
#include "core/AdNetworkResult.h"
#include "core/AdUserResult.h"
#include "core/OstImpressionData.h"
#include "core/OstLog.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"

namespace platform {
struct AdError;
struct AdImpression;
}  // namespace platform

// The one component through which the game talks to the ad network: start-up, keys and consent,
// and the loading and showing of banners, interstitials and rewarded videos.
class OstAd : public SingletonBehaviour<OstAd> {
public:
    // These numbers are written to the preferences, so changing one would misread the answers
    // already stored on devices.
    enum class ConsentStatus : std::int32_t {
        Unknown = 0,
        Consented = 1,
        Rejected = -1,
    };

    // Renaming this key loses the stored answers, and their players count as Unknown again.
    static constexpr const char* UserConsentKey = "ostAd_userConsent";
    static constexpr const char* UserIdKey = "isUserID";
    static constexpr AdEnvironment Environment = AdEnvironment::Production;
    // Seconds a rewarded request waits for a fill before it ends as NotAvailable.
    static constexpr int RewardedVideoFillWait = 5;
    static inline const std::vector<int> NoFillErrorCodes{509, 606};

    // The player's country needs the consent overlay and no answer is stored.
    static inline engine::Event<> ConsentTriggered;
    // Reports load results and also drives the rewarded wait: during a wait, a RewardedVideo Fill
    // raised here starts the video, whoever raises it.
    engine::Event<AdFormat, AdNetworkResult> AdRequestResult;
    engine::Event<AdFormat> AdStarted;
    engine::Event<AdFormat, AdUserResult> AdFinished;
    // Raised shortly after an opened video closes, with the reason given to StartRewardedVideo.
    // Failed shows and time-outs are reported through AdFinished alone.
    engine::Event<const std::string&, AdUserResult> RewardedVideoFinished;
    engine::Event<bool> BannerVisibilityStateChanged;
    engine::Event<bool> RewardedVideoWatchableStateChanged;
    // Raised right before the network is told to show a rewarded video, both at once and after a
    // wait.
    engine::Event<> RewardedVideoStartRequestReceivedLocally;
    engine::Event<> InterstitialStartAttempted;
    engine::Event<> RewardedAttempted;
    engine::Event<> StartedToWaitForRewardedVideo;
    // Raised when a fill ends the wait; a time-out is reported through AdFinished with
    // NotAvailable.
    engine::Event<> StoppedToWaitForRewardedVideo;
    // Raised for every impression the network reports, before session reporting gets it.
    static inline engine::Event<const OstImpressionData&> ImpressionTracked;

    // Set with the scene.
    OstAdSettings Settings;
    bool IsBannerVisible = false;

    void ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
    void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
    void DisableAllAds();
    // With save the answer also holds for later runs. Either way the waiting start-up step runs.
    void SetConsent(bool value, bool save);
    void DoAfterInitialized(std::function<void()> action);

    // The stored ConsentStatus as an int.
    static int UserConsent();
    static void SetUserConsent(int value);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& AppKey() const { return _appKey; }
    bool IsBannerActive() const { return _isBannerActive; }
    bool IsInterstitialActive() const { return _isInterstitialActive; }
    bool IsRewardedVideoActive() const { return _isRewardedVideoActive; }
    // Gives one switch from the rewarded settings, not the settings as a whole.
    bool RewardedVideoSettings() const {
        return Settings.RewardedSettings.ExtendNextInterstitialDateByRewardedDuration;
    }

    void Initialize();
    void LoadActiveAds();
    void StartBannerAd();
    void ToggleBannerVisibility(bool show);
    // True when an interstitial show was scheduled.
    bool StartInterstitialAd();
    void StartRewardedVideo(const std::string& reason);

    bool IsBannerReady() const { return _isBannerLoaded; }
    bool IsInterstitialReady() const;
    bool IsRewardedVideoReady() const;
    // Connected and rewarded videos enabled; a video may still be loading.
    bool IsRewardedVideoWatchable() const;
    bool IsWaitingForRewardedVideo() const { return _isWaitingForRewardedVideo; }
    int BannerRequestDelay() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void HandleConsent(std::function<void()> callback);
    void OnCountryKnown(const nlohmann::json& parameters);
    // False when the application id has no keys.
    bool ChooseAppKey();
    void LoadBanner();

    void ShowBanner();
    void HideBanner();
    void OnBannerLoaded();
    void OnBannerFailed(const platform::AdError& error);

    void OnInterstitialReady();
    void OnInterstitialFailed(const platform::AdError& error);
    void OnInterstitialShown();
    void OnInterstitialShowFailed(const platform::AdError& error);
    void OnInterstitialClosed();

    void WaitForRewardedVideoFill();
    void OnRewardedFillResult(AdFormat format, AdNetworkResult result);
    void OnRewardedWaitTimedOut(int waitNumber);
    void GiveUpRewardedWait(const std::string& error);
    void OnRewardedAvailabilityChanged(bool available);
    void OnRewardedOpened();
    void OnRewardedClosed();
    void OnRewardedShowFailed(const platform::AdError& error);

    void OnImpression(const platform::AdImpression& impression);
    void ReleaseNetworkCallbacks();
    static AdNetworkResult LoadResultOf(int errorCode);

    OstLog _log{"OstAd", DebugLevels::Debug};
    std::string _appKey;
    AdUnit _adUnit;
    bool _isInitialized = false;
    bool _isBannerActive = false;
    bool _isInterstitialActive = false;
    bool _isRewardedVideoActive = false;
    // The three set-up flags stay true once set, even if the format is disabled later; resetting
    // one would let LoadActiveAds add the same callbacks again.
    bool _isBannerSetUp = false;
    bool _isInterstitialSetUp = false;
    bool _isRewardedVideoSetUp = false;
    bool _isBannerLoaded = false;
    int _bannerFailureCount = 0;
    // The latest wish to show or hide, kept for a banner that has not loaded yet.
    bool _showBannerOnLoad = false;
    bool _isWaitingForRewardedVideo = false;
    // Counts the waits, so a time-out only ends the wait it was scheduled for.
    int _rewardedWaitNumber = 0;
    // True from the moment the reward arrives until the delayed close step has used it or a show
    // fails.
    bool _isRewardedVideoWatched = false;
    std::string _rewardedReason;
    // The start-up step waiting for consent. It is kept after it has run, so it must bear being
    // run again.
    std::function<void()> _consentCallback;
    bool _isListeningToGameManager = false;

    engine::Event<> _initialized;
    // Declared after AdRequestResult, which it listens to. Members are destroyed in reverse order,
    // so the subscription goes before its event.
    engine::Subscription _rewardedFill;
    std::vector<engine::Subscription> _networkCallbacks;
    engine::Subscription _impressionHandler;
    engine::Subscription _connectionHandler;
};
