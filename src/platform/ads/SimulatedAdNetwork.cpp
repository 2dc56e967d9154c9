/*
 * Plays the part of an ad network without real ads, raising AdNetwork's events from timers and
 * random fill draws. Loads answer through _later after the configured latency. A full-screen ad
 * starts in Show, which counts down on the engine's Updated event, and ends in Close, whether its
 * time runs out or Skip cuts it short. _showing lets one full-screen ad run at a time, and closing
 * a rewarded video starts fetching the next.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace platform {

SimulatedAdNetwork::SimulatedAdNetwork(Settings settings) : _settings(settings) {
    _settings.fillRate = std::clamp(_settings.fillRate, 0.0f, 1.0f);
    _settings.latencySeconds = std::max(0.0, _settings.latencySeconds);
    _settings.adSeconds = std::max(0.0, _settings.adSeconds);
}

bool SimulatedAdNetwork::Fills() {
    return _fillDraws.Value() < _settings.fillRate;
}

void SimulatedAdNetwork::Init(const std::string&, AdUnitType unit) {
    // Only rewarded video starts fetching here; the other units wait for their Load call.
    if (unit == AdUnitType::RewardedVideo) FetchRewardedVideo();
}

void SimulatedAdNetwork::LoadBanner(BannerPosition) {
    _later.After(_settings.latencySeconds, [this] {
        if (!Fills()) {
            BannerLoadFailed.Raise(AdError{kNoFillCode, "No fill"});
            return;
        }
        // A fresh banner shows itself.
        _bannerLoaded = true;
        _bannerDisplayed = true;
        BannerLoaded.Raise();
        ReportImpression("banner");
    });
}

void SimulatedAdNetwork::LoadInterstitial() {
    _later.After(_settings.latencySeconds, [this] {
        if (!Fills()) {
            InterstitialLoadFailed.Raise(AdError{kNoFillCode, "No fill"});
            return;
        }
        _interstitialReady = true;
        InterstitialReady.Raise();
    });
}

void SimulatedAdNetwork::FetchRewardedVideo() {
    // Allows one fetch at a time, and none while a video is waiting to be shown.
    if (_fetchingRewarded || _rewardedAvailable) return;
    _fetchingRewarded = true;
    _later.After(_settings.latencySeconds, [this] {
        // Cleared before the draw, because the retry below would otherwise return at the guard and
        // fetching would stop.
        _fetchingRewarded = false;
        if (!Fills()) {
            FetchRewardedVideo();
            return;
        }
        _rewardedAvailable = true;
        RewardedAvailabilityChanged.Raise(true);
    });
}

void SimulatedAdNetwork::ShowInterstitial() {
    if (!_interstitialReady || _showing != ShownAd::None) {
        InterstitialShowFailed.Raise(AdError{kNotReadyCode, "No interstitial is ready"});
        return;
    }
    _interstitialReady = false;
    Show(ShownAd::Interstitial, "interstitial");
    InterstitialShowSucceeded.Raise();
}

void SimulatedAdNetwork::ShowRewardedVideo() {
    if (!_rewardedAvailable || _showing != ShownAd::None) {
        RewardedShowFailed.Raise(AdError{kNotReadyCode, "No rewarded video is available"});
        return;
    }
    _rewardedAvailable = false;
    RewardedAvailabilityChanged.Raise(false);
    Show(ShownAd::RewardedVideo, "rewarded_video");
    RewardedOpened.Raise();
}

void SimulatedAdNetwork::Show(ShownAd ad, const char* adUnit) {
    _showing = ad;
    _remaining = _settings.adSeconds;
    _lastTick = engine::Time::RealtimeSinceStartup();
    if (!_tick.IsActive()) {
        if (engine::Engine* engine = engine::Engine::Current()) {
            _tick = engine::Subscription(engine->Updated, [this] { CountDown(); });
        }
    }
    ReportImpression(adUnit);
}

void SimulatedAdNetwork::CountDown() {
    const double now = engine::Time::RealtimeSinceStartup();
    const double elapsed = now - _lastTick;
    // Updated even while paused, so paused time is dropped rather than charged later: with 5
    // seconds left, a 3-second pause still leaves 5.
    _lastTick = now;
    if (_showing == ShownAd::None || _paused) return;
    _remaining = std::max(0.0, _remaining - elapsed);
    if (_remaining <= 0.0) Close(true);
}

void SimulatedAdNetwork::Skip() {
    if (_showing != ShownAd::None) Close(false);
}

void SimulatedAdNetwork::Close(bool completed) {
    // Cleared before any event is raised, so a listener can show another ready ad from inside the
    // closed event.
    const ShownAd closed = std::exchange(_showing, ShownAd::None);
    _remaining = 0.0;
    if (closed == ShownAd::Interstitial) {
        InterstitialClosed.Raise();
        return;
    }
    // Only a full run earns the reward, granted before the closed event; Skip passes false and
    // gets the closed event alone.
    if (completed) RewardedGranted.Raise();
    RewardedClosed.Raise();
    FetchRewardedVideo();
}

void SimulatedAdNetwork::ReportImpression(const char* adUnit) {
    AdImpression impression;
    impression.adUnit = adUnit;
    impression.adNetwork = "Simulated";
    impression.instanceName = "Simulated";
    impression.placement = "DefaultPlacement";
    impression.revenue = 0.0;
    ImpressionSucceeded.Raise(impression);
}

}  // namespace platform
