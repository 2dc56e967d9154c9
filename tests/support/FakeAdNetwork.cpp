/*
 * Plays an ad network from a script: calls are counted and their arguments kept, and results are
 * raised as the AdNetwork callbacks. Load answers, closes and rewards go through the _later queue,
 * while show failures, show successes and openings are raised inside the call itself. The two
 * ready flags link loading to showing: a fill sets them and a successful show clears them.
 */
#include "support/FakeAdNetwork.h"

#include <memory>

namespace test {

using platform::AdError;
using platform::AdNetwork;

// The reference is taken before ownership moves to AdNetwork, so it is good only as long as the
// installed network lives.
FakeAdNetwork& FakeAdNetwork::Install() {
    auto fake = std::make_unique<FakeAdNetwork>();
    FakeAdNetwork& installed = *fake;
    AdNetwork::Install(std::move(fake));
    return installed;
}

int FakeAdNetwork::Count(const std::string& call) const {
    const auto found = _counts.find(call);
    return found == _counts.end() ? 0 : found->second;
}

// A default Answer has no error code and so means a fill. With one scripted answer of code 5, the
// first load fails with 5 and the second fills.
FakeAdNetwork::Answer FakeAdNetwork::Next(std::deque<Answer>& answers) {
    if (answers.empty()) return {};
    Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeAdNetwork::Init(const std::string& appKey, platform::AdUnitType unit) {
    Called("Init");
    Inits.emplace_back(appKey, unit);
}

void FakeAdNetwork::SetConsent(bool consent) {
    Called("SetConsent");
    Consents.push_back(consent);
}

void FakeAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    Called("SetMetaData");
    MetaData[key] = value;
}

void FakeAdNetwork::SetUserId(const std::string& userId) {
    Called("SetUserId");
    UserIds.push_back(userId);
}

void FakeAdNetwork::SetAdaptersDebug(bool) {
    Called("SetAdaptersDebug");
}

void FakeAdNetwork::OnApplicationPause(bool paused) {
    Called("OnApplicationPause");
    Pauses.push_back(paused);
}

void FakeAdNetwork::LoadBanner(platform::BannerPosition) {
    Called("LoadBanner");
    // The answer is taken when the load is called, so changing the script afterwards does not
    // affect a load already under way.
    const Answer answer = Next(BannerAnswers);
    _later.After(Latency, [answer] {
        if (answer.errorCode) {
            BannerLoadFailed.Raise(AdError{*answer.errorCode, answer.description});
        } else {
            BannerLoaded.Raise();
        }
    });
}

void FakeAdNetwork::DisplayBanner() {
    Called("DisplayBanner");
}

void FakeAdNetwork::HideBanner() {
    Called("HideBanner");
}

void FakeAdNetwork::LoadInterstitial() {
    Called("LoadInterstitial");
    const Answer answer = Next(InterstitialAnswers);
    _later.After(Latency, [this, answer] {
        if (answer.errorCode) {
            InterstitialLoadFailed.Raise(AdError{*answer.errorCode, answer.description});
        } else {
            // Set before the event, so a handler that asks IsInterstitialReady gets true.
            _interstitialReady = true;
            InterstitialReady.Raise();
        }
    });
}

bool FakeAdNetwork::IsInterstitialReady() const {
    return _interstitialReady;
}

void FakeAdNetwork::ShowInterstitial() {
    Called("ShowInterstitial");
    if (InterstitialShowFailure) {
        // The exchange clears the scripted failure before the event is raised, so a handler that
        // shows again at once does not fail again. The ready flag is left as it was.
        const int code = *std::exchange(InterstitialShowFailure, std::nullopt);
        InterstitialShowFailed.Raise(AdError{code, "scripted"});
        return;
    }
    _interstitialReady = false;
    InterstitialShowSucceeded.Raise();
    _later.After(ShowSeconds, [] { InterstitialClosed.Raise(); });
}

// Unlike SetRewardedAvailable, which only flips the flag, this also raises the availability event.
void FakeAdNetwork::FillRewarded() {
    _later.After(Latency, [this] {
        _rewardedAvailable = true;
        RewardedAvailabilityChanged.Raise(true);
    });
}

bool FakeAdNetwork::IsRewardedVideoAvailable() const {
    return _rewardedAvailable;
}

void FakeAdNetwork::ShowRewardedVideo() {
    Called("ShowRewardedVideo");
    if (RewardedShowFailure) {
        const int code = *std::exchange(RewardedShowFailure, std::nullopt);
        RewardedShowFailed.Raise(AdError{code, "scripted"});
        return;
    }
    _rewardedAvailable = false;
    RewardedOpened.Raise();
    // Copied at the start of the show, so a later change of RewardTiming applies to the next
    // video. With Never, the close comes without a grant.
    const Reward timing = RewardTiming;
    _later.After(ShowSeconds, [timing] {
        if (timing == Reward::BeforeClose) RewardedGranted.Raise();
        RewardedClosed.Raise();
        if (timing == Reward::AfterClose) RewardedGranted.Raise();
    });
}

}  // namespace test
