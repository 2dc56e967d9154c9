#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"

namespace platform {

// The ad units a network is started for, one start each.
enum class AdUnitType { Banner, RewardedVideo, Interstitial };

enum class BannerPosition { Top, Bottom };

// A load or show failure as the network reports it.
struct AdError {
    int code = 0;
    std::string description;
};

// One impression as the network reports it; a field the network did not give is empty.
struct AdImpression {
    std::optional<std::string> adUnit;
    std::optional<std::string> adNetwork;
    std::optional<std::string> instanceName;
    std::optional<std::string> country;
    std::optional<std::string> placement;
    std::optional<std::string> encryptedCpm;
    std::optional<double> revenue;

    std::string ToString() const;
};

// The ad-mediation network. Its callbacks are raised on the main thread by whichever network is
// installed, so listeners need not follow a change of network. Until one is installed a network
// that never answers is used.
class AdNetwork {
public:
    static inline engine::Event<> BannerLoaded;
    static inline engine::Event<const AdError&> BannerLoadFailed;
    static inline engine::Event<> InterstitialReady;
    static inline engine::Event<const AdError&> InterstitialLoadFailed;
    static inline engine::Event<> InterstitialShowSucceeded;
    static inline engine::Event<const AdError&> InterstitialShowFailed;
    static inline engine::Event<> InterstitialClosed;
    static inline engine::Event<> RewardedOpened;
    static inline engine::Event<bool> RewardedAvailabilityChanged;
    static inline engine::Event<> RewardedClosed;
    static inline engine::Event<const AdError&> RewardedShowFailed;
    static inline engine::Event<> RewardedClicked;
    static inline engine::Event<> RewardedGranted;
    static inline engine::Event<const AdImpression&> ImpressionSucceeded;

    virtual ~AdNetwork() = default;

    // Makes a network current; null puts back the one that never answers.
    static void Install(std::unique_ptr<AdNetwork> network);
    static AdNetwork& Current();

    virtual void Init(const std::string& appKey, AdUnitType unit) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // A banner of the standard size.
    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // The network fetches rewarded videos by itself.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

}  // namespace platform
