#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Random.h"
#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdNetwork.h"

namespace platform {

// The desktop build's stand-in network: loads fill at a rate after a latency, and a shown ad is a
// placeholder that counts down and can be skipped. Whatever draws the placeholder reads its state.
class SimulatedAdNetwork final : public AdNetwork {
public:
    struct Settings {
        // The share of loads that fill, 0 to 1.
        float fillRate = 0.9f;
        double latencySeconds = 1.0;
        // How long a placeholder ad runs before it counts as seen to the end.
        double adSeconds = 5.0;
    };
    enum class ShownAd { None, Interstitial, RewardedVideo };

    static constexpr int kNoFillCode = 606;
    static constexpr int kNotReadyCode = 509;

    explicit SimulatedAdNetwork(Settings settings);

    const Settings& CurrentSettings() const { return _settings; }
    bool IsBannerDisplayed() const { return _bannerLoaded && _bannerDisplayed; }
    ShownAd Showing() const { return _showing; }
    double RemainingSeconds() const { return _remaining; }
    // Ends the shown ad early: a rewarded video skipped earns nothing.
    void Skip();

    void Init(const std::string& appKey, AdUnitType unit) override;
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetAdaptersDebug(bool) override {}
    void OnApplicationPause(bool paused) override { _paused = paused; }
    void LoadBanner(BannerPosition position) override;
    void DisplayBanner() override { _bannerDisplayed = true; }
    void HideBanner() override { _bannerDisplayed = false; }
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _interstitialReady; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return _rewardedAvailable; }
    void ShowRewardedVideo() override;

private:
    bool Fills();
    void FetchRewardedVideo();
    void Show(ShownAd ad, const char* adUnit);
    void CountDown();
    void Close(bool completed);
    static void ReportImpression(const char* adUnit);

    Settings _settings;
    // Its own draws, so whether ads fill never moves the game's random sequence.
    engine::Random _fillDraws;
    bool _bannerLoaded = false;
    bool _bannerDisplayed = false;
    bool _interstitialReady = false;
    bool _rewardedAvailable = false;
    bool _fetchingRewarded = false;
    bool _paused = false;
    ShownAd _showing = ShownAd::None;
    double _remaining = 0.0;
    double _lastTick = 0.0;
    AdCallbackQueue _later;
    engine::Subscription _tick;
};

}  // namespace platform
