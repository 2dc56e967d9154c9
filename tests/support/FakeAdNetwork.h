#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdNetwork.h"

namespace test {

// A scripted ad network. Load answers and video ends come on later frames (after Latency, or the
// show's length, of real time); every call is counted.
class FakeAdNetwork final : public platform::AdNetwork {
public:
    // An empty code is a fill.
    struct Answer {
        std::optional<int> errorCode;
        std::string description = "scripted";
    };
    enum class Reward { BeforeClose, AfterClose, Never };

    // Installs a new fake as the current network.
    static FakeAdNetwork& Install();

    double Latency = 0.0;
    // Popped per load; an empty queue fills.
    std::deque<Answer> BannerAnswers;
    std::deque<Answer> InterstitialAnswers;
    Reward RewardTiming = Reward::BeforeClose;
    // Seconds between a video's start and its close.
    double ShowSeconds = 0.0;
    // The next show of each kind fails with this code.
    std::optional<int> InterstitialShowFailure;
    std::optional<int> RewardedShowFailure;

    // A rewarded video becomes available after the latency (raising the availability callback).
    void FillRewarded();
    void SetRewardedAvailable(bool available) { _rewardedAvailable = available; }
    void SetInterstitialReady(bool ready) { _interstitialReady = ready; }
    void Impression(const platform::AdImpression& impression) { ImpressionSucceeded.Raise(impression); }

    int Count(const std::string& call) const;
    std::vector<std::pair<std::string, platform::AdUnitType>> Inits;
    std::vector<bool> Consents;
    std::map<std::string, std::string> MetaData;
    std::vector<std::string> UserIds;
    std::vector<bool> Pauses;

    void Init(const std::string& appKey, platform::AdUnitType unit) override;
    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    void SetAdaptersDebug(bool enabled) override;
    void OnApplicationPause(bool paused) override;
    void LoadBanner(platform::BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

private:
    void Called(const std::string& call) { ++_counts[call]; }
    static Answer Next(std::deque<Answer>& answers);

    std::map<std::string, int> _counts;
    bool _interstitialReady = false;
    bool _rewardedAvailable = false;
    platform::AdCallbackQueue _later;
};

}  // namespace test
