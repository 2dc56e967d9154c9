/*
 * Drives the ad network from start-up to reporting. ToggleAds waits for a connection and then for
 * a consent answer, after which the network is initialized and the enabled formats are set up.
 * Network callbacks update the state flags and are passed on as this class's own events; a
 * rewarded request without a video listens to one of those events itself, until a fill or a
 * time-out. Failed banner and interstitial loads are repeated by timer. Impressions take a
 * separate path into the tracking event and session reporting.
 */
#include "ads/OstAd.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "core/AdFormatExtensions.h"
#include "core/BoolText.h"
#include "core/CoroutineController.h"
#include "engine/Scene.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/ads/AdNetwork.h"
#include "services/ImpressionData.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmReporting.h"

namespace {

using platform::AdNetwork;

const char* EnvironmentName(AdEnvironment environment) {
    return environment == AdEnvironment::Test ? "Test" : "Production";
}

std::string FailureText(const platform::AdError& error) {
    return fmt::format("Warning! Description: {0}, Code: {1}, ErrorCode: {1}", error.description, error.code);
}

void SaveAdWatched(AdFormat format) {
    if (OstGmReporting* reporting = OstGm::Reporting()) reporting->SaveAdWatched(format);
}

// Without the game manager's answer the network starts with consent, stored for this run only.
void GrantConsentIfStartFailed(OstAd& ad, OstGm::InitializationStatus status) {
    // Once the network has started, a consent answer is already in force, so a later failure must
    // not replace it. Passing false for save leaves the stored answer as it was, and the next run
    // decides afresh.
    if (status == OstGm::InitializationStatus::Failed && !ad.IsInitialized()) ad.SetConsent(true, false);
}

}  // namespace

void OstAd::OnAwake() {
    // The object stays through scene changes, so the load state and the network callbacks are not
    // lost with the scene.
    gameObject().GetScene().DontDestroyOnLoad(gameObject());
    InternetConnectionController::Initialize();
}

void OstAd::OnDestroy() {
    ReleaseNetworkCallbacks();
}

void OstAd::OnApplicationPause(bool paused) {
    AdNetwork::Current().OnApplicationPause(paused);
}

void OstAd::ReleaseNetworkCallbacks() {
    // All of them, whatever the enable flags say now: none may reach a destroyed wrapper.
    _networkCallbacks.clear();
    _impressionHandler.Reset();
    _connectionHandler.Reset();
}

int OstAd::UserConsent() {
    // A player who has never answered reads as Unknown, which sends HandleConsent on to the
    // country check.
    return platform::Preferences::GetInt(UserConsentKey, static_cast<int>(ConsentStatus::Unknown));
}

void OstAd::SetUserConsent(int value) {
    platform::Preferences::SetInt(UserConsentKey, value);
}

// The flags change at once, while loading waits for the connection and then for consent. When a
// later call enables one more format and gets through both waits, just that format is set up,
// because Initialize and LoadActiveAds skip what is already done.
void OstAd::ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
    _isBannerActive = enableBanner;
    _isInterstitialActive = enableInterstitial;
    _isRewardedVideoActive = enableRewardedVideo;
    InternetConnectionController::DoAfterConnectionAvailable(engine::WhileAlive(*this, [this] {
        HandleConsent(engine::WhileAlive(*this, [this] {
            Initialize();
            LoadActiveAds();
        }));
    }));
}

// True means remove, so each active flag becomes the opposite of its argument: RemoveAds(true,
// false, false) disables banners and sets the other two formats to enabled.
void OstAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
    _log.Debug(fmt::format("Banner: {} Interstitial: {} Rewarded: {}", BoolText(banner),
                           BoolText(interstitial), BoolText(rewardedVideo)));
    _isBannerActive = !banner;
    _isInterstitialActive = !interstitial;
    _isRewardedVideoActive = !rewardedVideo;
    // Besides hiding a visible banner, this clears _showBannerOnLoad, so a banner still loading
    // stays hidden when it arrives.
    if (banner) ToggleBannerVisibility(false);
}

void OstAd::DisableAllAds() {
    _log.Debug("Disable All Ads");
    RemoveAds(true, true, true);
}

// Runs the action at once after start-up, otherwise one time when Initialize raises _initialized.
// While no app key can be chosen, the action keeps waiting.
void OstAd::DoAfterInitialized(std::function<void()> action) {
    if (_isInitialized) {
        action();
        return;
    }
    _initialized.Once(std::move(action));
}

void OstAd::HandleConsent(std::function<void()> callback) {
    // Kept and not called here. SetConsent runs it, whether the answer comes from the preferences,
    // the country, the player or a failed start of the game manager.
    _consentCallback = std::move(callback);
    const int stored = UserConsent();
    if (stored == static_cast<int>(ConsentStatus::Rejected)) {
        _log.Debug("User does not have consent.");
        // A stored refusal still lets start-up continue; the network is told that consent is
        // missing.
        SetConsent(false, true);
        return;
    }
    if (stored == static_cast<int>(ConsentStatus::Consented)) {
        _log.Debug("User already has consent.");
        SetConsent(true, true);
        return;
    }
    _log.Debug("Handling the consent.");
    engine::ObjectRef<OstAd> self(this);
    if (!_isListeningToGameManager) {
        _isListeningToGameManager = true;
        // This event is static and the handler is not removed in this class, so it holds an object
        // reference and checks it before use. The flag above keeps repeated ToggleAds calls from
        // adding a second handler.
        OstGm::StatusChanged.Add([self](OstGm::InitializationStatus status) {
            if (OstAd* ad = self.Get()) GrantConsentIfStartFailed(*ad, status);
        });
    }
    OstGm::DoAfterInitialized(engine::WhileAlive(
        *this,
        [this](const nlohmann::json& parameters, const OstGmGameSettings&) { OnCountryKnown(parameters); }));
    // The game manager may have failed before anyone listened (at once without a game id).
    GrantConsentIfStartFailed(*this, OstGm::Status());
}

// Decides from the country whether the player must be asked. A listed location raises
// ConsentTriggered, US is accepted just with CCPA.AutoConsent, and any other code is accepted at
// once. US is tested first, so listing it in GDPR.Locations has no effect. Each path that returns
// without SetConsent leaves the stored callback waiting for a later call.
void OstAd::OnCountryKnown(const nlohmann::json& parameters) {
    _log.Debug("Internal consent handle process.");
    // The answer can come after a failed start has already granted consent; it must not change the
    // consent of a running network.
    if (_isInitialized) return;
    // Parameters that are not an object count as a missing code. So does a code that is not a
    // string, since get<std::string> would throw on it.
    const auto found = parameters.is_object() ? parameters.find("countryCode") : parameters.end();
    if (found == parameters.end() || !found->is_string()) {
        if (Settings.GDPR.AutoConsent ||
            (Settings.CCPA.AutoConsent && InternetConnectionController::HasConnection())) {
            SetConsent(true, true);
        }
        return;
    }
    const std::string code = found->get<std::string>();
    _log.Debug("Player regions is " + code);
    if (code == "US") {
        _log.Debug("Player is in US");
        if (Settings.CCPA.AutoConsent) {
            _log.Debug("Auto consent for US triggered.");
            SetConsent(true, true);
        }
        return;
    }
    const auto& locations = Settings.GDPR.Locations;
    if (std::find(locations.begin(), locations.end(), code) != locations.end()) {
        _log.Debug("Player is in Europe, triggering consent popup.");
        _log.Debug("Triggering consent popup.");
        _log.Debug("Triggering consent request event.");
        // Start-up pauses here until SetConsent is called with the player's answer.
        ConsentTriggered.Raise();
        return;
    }
    _log.Debug("Player is not in US, nor in Europe, skipping consent.");
    SetConsent(true, true);
}

void OstAd::SetConsent(bool value, bool save) {
    _log.Debug(fmt::format("Set Consent: {}", BoolText(value)));
    // The network gets the consent before the callback runs, because the callback initializes it
    // and requests ads.
    AdNetwork::Current().SetConsent(value);
    AdNetwork::Current().SetMetaData("do_not_sell", "false");
    if (save) {
        SetUserConsent(static_cast<int>(value ? ConsentStatus::Consented : ConsentStatus::Rejected));
    }
    if (_consentCallback) {
        // The copy stays valid even if the call leads back to HandleConsent, which replaces the
        // member. The member is not cleared, so a later SetConsent runs it again; the guards in
        // Initialize and LoadActiveAds keep that from setting anything up twice.
        auto callback = _consentCallback;
        callback();
    }
}

// Does its work one time. When no app key can be chosen, _isInitialized stays false, so a later
// call tries again.
void OstAd::Initialize() {
    if (_isInitialized) return;
    if (!ChooseAppKey()) return;
    AdNetwork& network = AdNetwork::Current();
    network.Init(_appKey, platform::AdUnitType::Banner);
    network.Init(_appKey, platform::AdUnitType::RewardedVideo);
    network.Init(_appKey, platform::AdUnitType::Interstitial);
    network.SetAdaptersDebug(false);
    _impressionHandler =
        engine::Subscription(AdNetwork::ImpressionSucceeded,
                             [this](const platform::AdImpression& impression) { OnImpression(impression); });
    _log.Info("Ad SDK initialized");
    // Set before the event, so that a listener which calls DoAfterInitialized gets its action run
    // at once and does not wait for a raise that has already begun.
    _isInitialized = true;
    _initialized.Raise();
    // Whether a rewarded video is watchable depends on the connection, so each change sends
    // listeners a freshly computed value.
    _connectionHandler = engine::Subscription(InternetConnectionController::StatusChanged, [this](bool) {
        RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable());
    });
    // A stored 0 is no player id; the network never gets "0" as a user id.
    if (platform::Preferences::HasKey(UserIdKey)) {
        // The id saved by an earlier run serves until the game manager is ready; the callback
        // below then replaces it.
        const int storedId = platform::Preferences::GetInt(UserIdKey);
        if (storedId != 0) network.SetUserId(std::to_string(storedId));
    }
    OstGm::DoAfterInitialized(engine::WhileAlive(*this, [this] {
        _log.Debug(fmt::format("Setting Player Id: ${}", OstGm::PlayerId()));
        AdNetwork::Current().SetUserId(std::to_string(OstGm::PlayerId()));
    }));
    // An id of 0 is not written, so an id saved earlier is kept.
    if (OstGm::PlayerId() != 0) {
        platform::Preferences::SetInt(UserIdKey, static_cast<std::int32_t>(OstGm::PlayerId() & 0xFFFFFFFF));
    }
}

// Narrows the keys down by application id, then platform, then environment. An unknown application
// id stops Initialize before it touches the network.
bool OstAd::ChooseAppKey() {
    const std::string& applicationId = platform::AppInfo::Identifier();
    const auto entry = Settings.AdUnitKeys.find(applicationId);
    if (entry == Settings.AdUnitKeys.end()) {
        _log.Warning("Bundle id does NOT exist in Ad Settings! Skip Initialization...", "PopulateKeys");
        return false;
    }
    const platform::RuntimePlatform running = platform::AppInfo::Platform();
    if (running == platform::RuntimePlatform::Editor) {
        // The editor gets a fixed key, but its application id still needs an entry in the
        // settings, because that check comes first.
        _appKey = "WindowsEditor";
        return true;
    }
    // Android is the default: a platform that is not the editor, iPhone or desktop reads the
    // Android keys.
    const PlatformSettings::Platforms* platforms = &entry->second.Android;
    const char* platformName = "Android";
    if (running == platform::RuntimePlatform::IPhonePlayer) {
        platforms = &entry->second.IOS;
        platformName = "IOS";
    } else if (running == platform::RuntimePlatform::Desktop) {
        platforms = &entry->second.Desktop;
        platformName = "Desktop";
    }
    const auto unit = platforms->find(Environment);
    if (unit == platforms->end()) {
        _log.Error(fmt::format("{} environment does NOT exist in {} for {} bundle! Check OstrelAd settings.",
                               EnvironmentName(Environment), platformName, applicationId));
        return true;
    }
    _adUnit = unit->second;
    _appKey = _adUnit.GameId;
    return true;
}

// Sets up each enabled format at most one time. The set-up flag is raised before the callbacks are
// added, so repeated calls cannot make a handler run twice for one network event. A format that is
// disabled now can still be set up by a later call.
void OstAd::LoadActiveAds() {
    if (!_isBannerSetUp && _isBannerActive) {
        _isBannerSetUp = true;
        _networkCallbacks.emplace_back(AdNetwork::BannerLoaded, [this] { OnBannerLoaded(); });
        _networkCallbacks.emplace_back(AdNetwork::BannerLoadFailed,
                                       [this](const platform::AdError& error) { OnBannerFailed(error); });
        // With banner initialization disabled the callbacks are in place, but no banner is
        // requested here.
        if (!Settings.BannerSettings.DisableBannerInitialization) LoadBanner();
    }
    if (!_isInterstitialSetUp && _isInterstitialActive) {
        _isInterstitialSetUp = true;
        _networkCallbacks.emplace_back(AdNetwork::InterstitialReady, [this] { OnInterstitialReady(); });
        _networkCallbacks.emplace_back(
            AdNetwork::InterstitialLoadFailed,
            [this](const platform::AdError& error) { OnInterstitialFailed(error); });
        _networkCallbacks.emplace_back(AdNetwork::InterstitialShowSucceeded,
                                       [this] { OnInterstitialShown(); });
        _networkCallbacks.emplace_back(
            AdNetwork::InterstitialShowFailed,
            [this](const platform::AdError& error) { OnInterstitialShowFailed(error); });
        _networkCallbacks.emplace_back(AdNetwork::InterstitialClosed, [this] { OnInterstitialClosed(); });
        // The request follows the subscriptions, so even a result reported at once reaches the
        // handlers.
        AdNetwork::Current().LoadInterstitial();
    }
    // This class makes no load request for rewarded videos; it learns from
    // RewardedAvailabilityChanged when one can be shown.
    if (!_isRewardedVideoSetUp && _isRewardedVideoActive) {
        _isRewardedVideoSetUp = true;
        _networkCallbacks.emplace_back(AdNetwork::RewardedOpened, [this] { OnRewardedOpened(); });
        _networkCallbacks.emplace_back(AdNetwork::RewardedAvailabilityChanged,
                                       [this](bool available) { OnRewardedAvailabilityChanged(available); });
        _networkCallbacks.emplace_back(AdNetwork::RewardedClosed, [this] { OnRewardedClosed(); });
        _networkCallbacks.emplace_back(AdNetwork::RewardedShowFailed, [this](const platform::AdError& error) {
            OnRewardedShowFailed(error);
        });
        _networkCallbacks.emplace_back(AdNetwork::RewardedClicked,
                                       [this] { _log.Info("Rewarded Video Clicked"); });
        _networkCallbacks.emplace_back(AdNetwork::RewardedGranted, [this] {
            _log.Info("Rewarded Video Received Reward");
            // Read by the delayed step in OnRewardedClosed, which turns it into Watched or
            // Aborted.
            _isRewardedVideoWatched = true;
        });
    }
}

// Banner

void OstAd::LoadBanner() {
    AdNetwork::Current().LoadBanner(platform::BannerPosition::Bottom);
}

// Seconds until the next banner request: 5 more for each failure in a row, held between 5 and 30.
// No failure gives 5, two give 15, and six would give 35 but are cut to 30. A successful load sets
// the count back to 0.
int OstAd::BannerRequestDelay() const {
    return std::clamp(5 * _bannerFailureCount + 5, 5, 30);
}

// A call before start-up waits for it, and the active flag is read when the action runs, not when
// the call is made. If the banner is not loaded by then, the wish is kept for OnBannerLoaded.
void OstAd::StartBannerAd() {
    DoAfterInitialized(engine::WhileAlive(*this, [this] {
        if (!_isBannerActive) {
            _log.Warning("Banners are DISABLED", "StartBannerAd");
        } else if (_isBannerLoaded) {
            _log.Debug("Show Banner");
            ShowBanner();
        } else {
            _log.Warning("Banner is NOT available yet!", "StartBannerAd");
            _showBannerOnLoad = true;
        }
    }));
}

void OstAd::ToggleBannerVisibility(bool show) {
    _log.Debug(std::string("Toggle Banner: ") + BoolText(show));
    // Just showing needs an enabled banner. Hiding must pass, because RemoveAds clears the active
    // flag before it hides the banner.
    if (show && !_isBannerActive) {
        _log.Warning("Banner is disabled");
        return;
    }
    // Stored before the load check, so a request that comes too early still takes effect in
    // OnBannerLoaded.
    _showBannerOnLoad = show;
    if (!_isBannerLoaded) {
        _log.Debug("Banner is NOT available yet!");
    } else if (show) {
        _log.Debug("Show Banner");
        ShowBanner();
    } else {
        _log.Debug("Hide Banner!");
        HideBanner();
    }
}

void OstAd::ShowBanner() {
    AdNetwork::Current().DisplayBanner();
    // Set before the event, so listeners that read the flag see the new state.
    IsBannerVisible = true;
    BannerVisibilityStateChanged.Raise(true);
}

void OstAd::HideBanner() {
    AdNetwork::Current().HideBanner();
    IsBannerVisible = false;
    BannerVisibilityStateChanged.Raise(false);
}

void OstAd::OnBannerLoaded() {
    _log.Info("Banner has been loaded", "OnBannerLoaded");
    // Must be set before the ToggleBannerVisibility call below, which hides nothing while the
    // banner counts as not loaded.
    _isBannerLoaded = true;
    _bannerFailureCount = 0;
    if (_showBannerOnLoad) {
        // The network shows a freshly loaded banner by itself.
        IsBannerVisible = true;
    } else {
        _log.Info("Hide Banner");
        ToggleBannerVisibility(false);
    }
    AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void OstAd::OnBannerFailed(const platform::AdError& error) {
    _log.Warning(FailureText(error), "OnBannerFailed");
    // Counted before the delay is worked out: the first failure waits 10 seconds, the second 15,
    // and from the fifth on 30.
    ++_bannerFailureCount;
    _isBannerLoaded = false;
    CoroutineController::DoAfterGivenTime(*this, static_cast<float>(BannerRequestDelay()),
                                          [this] { LoadBanner(); });
    AdRequestResult.Raise(AdFormat::Banner, LoadResultOf(error.code));
}

// Separates an empty ad supply from a real failure: 509 and 606 give NoFill, any other code gives
// Fail.
AdNetworkResult OstAd::LoadResultOf(int errorCode) {
    const bool noFill =
        std::find(NoFillErrorCodes.begin(), NoFillErrorCodes.end(), errorCode) != NoFillErrorCodes.end();
    return noFill ? AdNetworkResult::NoFill : AdNetworkResult::Fail;
}

// Interstitial

bool OstAd::IsInterstitialReady() const {
    return AdNetwork::Current().IsInterstitialReady();
}

bool OstAd::StartInterstitialAd() {
    if (!_isInterstitialActive) {
        _log.Warning("Interstitials are DISABLED", "StartInterstitialAd");
        return false;
    }
    const bool ready = IsInterstitialReady();
    if (ready) InterstitialStartAttempted.Raise();
    if (!ready) {
        _log.Warning("Interstitial is NOT available yet!", "StartInterstitialAd");
        return false;
    }
    // The show is handed to a scheduler, so the caller gets true before the ad appears. If the
    // show then fails, OnInterstitialShowFailed reports it through AdFinished with Error.
    CoroutineController::DoAfterFixedUpdate([] { AdNetwork::Current().ShowInterstitial(); });
    return true;
}

void OstAd::OnInterstitialReady() {
    _log.Info("Interstitial has been loaded");
    AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
}

void OstAd::OnInterstitialFailed(const platform::AdError& error) {
    _log.Warning(FailureText(error), "OnInterstitialFailed");
    // The pause is a fixed 5 seconds, unlike the growing banner delay. The lambda captures
    // nothing, so it does not depend on this object.
    CoroutineController::DoAfterGivenTime(5.0f, [] { AdNetwork::Current().LoadInterstitial(); });
    AdRequestResult.Raise(AdFormat::Interstitial, LoadResultOf(error.code));
}

void OstAd::OnInterstitialShown() {
    _log.Info("Interstitial Shown");
    // The view is counted when the ad opens, not when it closes.
    SaveAdWatched(AdFormat::Interstitial);
    AdStarted.Raise(AdFormat::Interstitial);
}

void OstAd::OnInterstitialShowFailed(const platform::AdError& error) {
    _log.Warning(fmt::format("Description: {0}, ErrorCode: {1}, Code: {1}", error.description, error.code),
                 "InterstitialAdShowFailedEvent");
    // Here and in OnInterstitialClosed the next interstitial is requested before AdFinished is
    // raised, so the request is already made when listeners react.
    AdNetwork::Current().LoadInterstitial();
    AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Error);
}

void OstAd::OnInterstitialClosed() {
    _log.Info("Interstitial Dismissed");
    AdNetwork::Current().LoadInterstitial();
    AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
}

// Rewarded video

bool OstAd::IsRewardedVideoReady() const {
    return AdNetwork::Current().IsRewardedVideoAvailable();
}

bool OstAd::IsRewardedVideoWatchable() const {
    return InternetConnectionController::HasConnection() && _isRewardedVideoActive;
}

// A disabled format returns without raising an event. Otherwise a ready video is shown at once,
// and a missing one starts a wait that ends in a show or in AdFinished with NotAvailable.
void OstAd::StartRewardedVideo(const std::string& reason) {
    if (!_isRewardedVideoActive) {
        _log.Warning("Rewarded Video is disabled", "StartRewardedVideo");
        return;
    }
    // Raised before the readiness check, so attempts that end without a video count too.
    RewardedAttempted.Raise();
    _rewardedReason = reason;
    if (IsRewardedVideoReady()) {
        RewardedVideoStartRequestReceivedLocally.Raise();
        AdNetwork::Current().ShowRewardedVideo();
        return;
    }
    WaitForRewardedVideoFill();
    _log.Debug("Rewarded Video is NOT available yet!");
}

void OstAd::WaitForRewardedVideoFill() {
    _log.Debug("Waiting for rewarded video to fill");
    _isWaitingForRewardedVideo = true;
    StartedToWaitForRewardedVideo.Raise();
    // The number ties the time-out to this wait: a fill ends the wait, and the time-out of an
    // earlier wait never ends a later one.
    const int waitNumber = ++_rewardedWaitNumber;
    CoroutineController::DoAfterGivenTime(*this, static_cast<float>(RewardedVideoFillWait),
                                          [this, waitNumber] { OnRewardedWaitTimedOut(waitNumber); });
    // Held in a single member, so a new wait replaces the subscription of an earlier one.
    _rewardedFill = engine::Subscription(AdRequestResult, [this](AdFormat format, AdNetworkResult result) {
        OnRewardedFillResult(format, result);
    });
}

void OstAd::OnRewardedFillResult(AdFormat format, AdNetworkResult result) {
    if (format != AdFormat::RewardedVideo) return;
    // The first rewarded result ends the subscription, whatever it is. Dropping it before anything
    // is raised or shown means one wait starts at most one video.
    _rewardedFill.Reset();
    if (result != AdNetworkResult::Fill) return;
    _log.Debug("Rewarded result is fill.", "OnAdRequestResult");
    // Cleared on a fill, so the time-out still pending for this wait finds nothing to end.
    _isWaitingForRewardedVideo = false;
    StoppedToWaitForRewardedVideo.Raise();
    _log.Debug("Showing rewarded video");
    RewardedVideoStartRequestReceivedLocally.Raise();
    AdNetwork::Current().ShowRewardedVideo();
}

void OstAd::OnRewardedWaitTimedOut(int waitNumber) {
    // Say wait 1 starts at 0 s and fills at 2 s, and wait 2 starts at 3 s. At 5 s the first
    // time-out sees a wait in progress, but its number 1 differs from 2, so it returns; wait 2
    // keeps its full time until 8 s.
    if (!_isWaitingForRewardedVideo || waitNumber != _rewardedWaitNumber) return;
    _isWaitingForRewardedVideo = false;
    GiveUpRewardedWait(fmt::format("Rewarded Video Timeout with {} seconds", RewardedVideoFillWait));
}

void OstAd::GiveUpRewardedWait(const std::string& error) {
    _log.Debug("Dismiss fail error: " + error);
    // This also reaches OnRewardedFillResult, which drops its subscription on the NoFill. Without
    // it, a video that fills after the time-out would start although the request was already given
    // up.
    AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::NoFill);
    RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable());
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
}

void OstAd::OnRewardedAvailabilityChanged(bool available) {
    _log.Info(fmt::format("OnRewardedVideoAvailabilityChanged. IsAvailable: {}", BoolText(available)),
              "OnRewardedVideoLoaded");
    // This is the fill a waiting request listens for. Losing availability raises nothing, so it
    // does not end a wait.
    if (available) AdRequestResult.Raise(AdFormat::RewardedVideo, AdNetworkResult::Fill);
}

void OstAd::OnRewardedOpened() {
    _log.Info("Rewarded Video Shown");
    SaveAdWatched(AdFormat::RewardedVideo);
    AdStarted.Raise(AdFormat::RewardedVideo);
}

void OstAd::OnRewardedClosed() {
    _log.Info("Rewarded Video Closed");
    // A reward that arrives just after the close still counts.
    CoroutineController::DoAfterGivenTime(*this, 0.2f, [this] {
        const AdUserResult result = _isRewardedVideoWatched ? AdUserResult::Watched : AdUserResult::Aborted;
        _log.Debug(std::string("Rewarded Video Watch State ") + AdUserResultName(result));
        AdFinished.Raise(AdFormat::RewardedVideo, result);
        RewardedVideoFinished.Raise(_rewardedReason, result);
        // Cleared after both events, so the reward of this video does not count for the next one.
        _isRewardedVideoWatched = false;
    });
}

void OstAd::OnRewardedShowFailed(const platform::AdError& error) {
    _log.Warning(FailureText(error), "OnRewardedVideoFailedToPlay");
    // No close step follows from here, so the flag is cleared at once and cannot carry over to the
    // next video.
    _isRewardedVideoWatched = false;
    _log.Debug("Enqueue rewarded video");
    AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Error);
}

// Impressions

void OstAd::OnImpression(const platform::AdImpression& impression) {
    // Missing revenue counts as 0 and missing texts as empty, so an incomplete impression still
    // reaches the tracking event; the checks after it decide what is reported further.
    double revenue = 0.0;
    if (impression.revenue) {
        _log.Debug("Setting Revenue!");
        revenue = *impression.revenue;
    }
    const std::string adUnit = impression.adUnit.value_or("");
    const std::string network = impression.adNetwork.value_or("");
    const std::string instanceName = impression.instanceName.value_or("");
    ImpressionTracked.Raise(
        OstImpressionData{adUnit, network, revenue, "USD", instanceName, impression.country.value_or(""),
                          impression.placement.value_or(""), impression.encryptedCpm.value_or("")});
    _log.Debug("Impression Data: " + impression.ToString());
    if (adUnit.empty()) {
        _log.Warning("AdUnit is NULL or EMPTY!", "OnImpressionTracked");
        return;
    }
    // Banner views are counted per impression. Interstitials and rewarded videos are counted when
    // they open, so adding them here would count them twice. The network name is checked later and
    // does not affect this count.
    if (adUnit == "banner") SaveAdWatched(AdFormat::Banner);
    if (network.empty()) {
        _log.Warning("AdNetwork is NULL or EMPTY!", "OnImpressionTracked");
        return;
    }
    std::string networkText = network;
    std::string lowerInstance = instanceName;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII text.
    std::transform(lowerInstance.begin(), lowerInstance.end(), lowerInstance.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Bidding instances are reported under their own network name: network "abc" with instance
    // "Main Bidding" becomes "abcadvancedbidding".
    if (lowerInstance.find("bidding") != std::string::npos) networkText += "advancedbidding";
    OstGmReporting* reporting = OstGm::Reporting();
    if (!reporting) return;
    ImpressionData data;
    data.AdNetwork = networkText;
    data.AdUnitFormat = adUnit;
    data.WatchCount = 1;
    // Both reporting calls get the revenue times 10000, so 0.0025 is passed as 25; the tracking
    // event above carries it unscaled.
    data.AdRevenue = revenue * 10000;
    reporting->SaveAdWatched(data);
    reporting->UpdateEstimatedAdRevenue(revenue * 10000, AdFormatExtensions::ToAdFormat(adUnit));
}
