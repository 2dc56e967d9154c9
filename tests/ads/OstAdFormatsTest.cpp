/*
 * Drives banners, interstitials and rewarded videos against a fake ad network and compares events,
 * network calls and warnings. Scripted answers, latency and failure codes go into `network` before
 * the step that uses them; building the scene starts the first loads, and stepping the app
 * delivers their answers. In the event texts the first number is the format (1 banner, 2
 * interstitial, 3 rewarded video) and a second one is the result. Many tests clear `events` after
 * the build to drop what the first loads reported.
 */
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdScene.h"

using engine::LogChannel;
using Answer = test::FakeAdNetwork::Answer;

namespace {

class OstAdFormats : public ads::AdScene {};

TEST_F(OstAdFormats, BannerReloadsBackOffUpToThirtySecondsAndALoadResetsThem) {
    // Loads 1 to 6 fail and load 7 succeeds, which gives six delays to measure. The wait grows by
    // 5 s with each failure in a row and stops growing at 30.
    for (int i = 0; i < 6; ++i) network.BannerAnswers.push_back(Answer{606});
    network.BannerAnswers.push_back(Answer{});
    BuildConsented();
    ASSERT_EQ(network.Count("LoadBanner"), 1);

    std::vector<int> delays;
    double failedAt = Now();
    for (int load = 2; load <= 9; ++load) {
        app.Step();  // the answer to the load
        // Moves only on a failed answer, so each delay runs from the failure to the next load
        // request.
        if (!ad->IsBannerReady()) failedAt = Now();
        ASSERT_TRUE(
            app.RunUntil([&] { return network.Count("LoadBanner") == load || ad->IsBannerReady(); }, 40.0));
        // Load 7 has been answered with a banner; leaving here keeps a seventh, meaningless delay
        // out of the list.
        if (ad->IsBannerReady()) break;
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest second: 9.98 and
        // 10.02 both give 10.
        delays.push_back(static_cast<int>(Now() - failedAt + 0.5));
    }
    EXPECT_EQ(delays, (std::vector<int>{10, 15, 20, 25, 30, 30}));

    ASSERT_TRUE(ad->IsBannerReady());
    EXPECT_EQ(ad->BannerRequestDelay(), 5) << "a load resets the count: the next failure waits 10 s";
}

struct CodeCase {
    int code;
    AdNetworkResult result;
};

std::ostream& operator<<(std::ostream& out, const CodeCase& c) {
    return out << "code " << c.code;
}

class LoadErrorCodes : public ads::AdScene, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LoadErrorCodes, NoFillCodesAreNoFillAndOthersFail) {
    // Both formats get the same code, because the mapping from code to result has to be the same
    // for each.
    network.BannerAnswers.push_back(Answer{GetParam().code, "no ad"});
    network.InterstitialAnswers.push_back(Answer{GetParam().code, "no ad"});
    BuildConsented();
    app.Step();
    const std::string result = std::to_string(static_cast<int>(GetParam().result));
    EXPECT_EQ(events, (std::vector<std::string>{"Request 1 " + result, "Request 2 " + result}));
    const std::string line = "Warning! Description: no ad, Code: " + std::to_string(GetParam().code) +
                             ", ErrorCode: " + std::to_string(GetParam().code);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[OnBannerFailed]: " + line));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[OnInterstitialFailed]: " + line));

    app.RunFor(5.0);
    EXPECT_EQ(network.Count("LoadInterstitial"), 2) << "the interstitial reloads after 5 s";
}

// Code 0 still counts as a failed load here; a successful one is the empty Answer{}, not an answer
// with code 0.
INSTANTIATE_TEST_SUITE_P(Values, LoadErrorCodes,
                         ::testing::Values(CodeCase{509, AdNetworkResult::NoFill},
                                           CodeCase{606, AdNetworkResult::NoFill},
                                           CodeCase{508, AdNetworkResult::Fail},
                                           CodeCase{0, AdNetworkResult::Fail}));

TEST_F(OstAdFormats, ABannerIsHiddenOnLoadUnlessAShowWasAskedFor) {
    OstAd::SetUserConsent(1);
    Build();
    // Comes after the build but before the first step, so the wish to stay hidden is known when
    // the load is answered. That is why BannerHidden is the first event, ahead of the load's own
    // result.
    ad->ToggleBannerVisibility(false);
    app.Step(2);
    EXPECT_TRUE(ad->IsBannerReady());
    EXPECT_FALSE(ad->IsBannerVisible);
    EXPECT_EQ(network.Count("HideBanner"), 1);
    EXPECT_EQ(events.front(), "BannerHidden");

    controller->StartBanner();
    EXPECT_TRUE(ad->IsBannerVisible);
    EXPECT_EQ(network.Count("DisplayBanner"), 1);
}

TEST_F(OstAdFormats, ABannerAskedForBeforeItLoadedShowsItselfOnLoad) {
    OstAd::SetUserConsent(1);
    // Keeps the load unanswered for half a second, so that StartBanner finds no banner and its
    // request has to be remembered until the load.
    network.Latency = 0.5;
    Build();
    controller->StartBanner();
    app.Step();
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[StartBannerAd]: Banner is NOT available yet!"));
    app.RunFor(0.5);
    EXPECT_TRUE(ad->IsBannerVisible);
    EXPECT_EQ(network.Count("DisplayBanner"), 0) << "the network shows a fresh banner by itself";
    EXPECT_EQ(events, (std::vector<std::string>{"Request 1 0", "Request 2 0"})) << "no visibility event";
}

TEST_F(OstAdFormats, ShowingADisabledBannerOnlyWarns) {
    BuildConsented();
    // The flags stand for banner, interstitial and rewarded video in that order, and true turns
    // the format off.
    ad->RemoveAds(true, false, false);
    ad->ToggleBannerVisibility(true);
    app.Step();
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Banner is disabled"));
    EXPECT_FALSE(ad->IsBannerVisible);
    EXPECT_EQ(network.Count("DisplayBanner"), 0);
}

TEST_F(OstAdFormats, AnInterstitialShowsAfterOneFixedStepAndItsCloseCountsAsWatched) {
    // Leaves the first interstitial unloaded for the refusal below. Latency goes back to 0 once it
    // has loaded.
    network.Latency = 0.5;
    BuildConsented();
    EXPECT_FALSE(ad->StartInterstitialAd()) << "not loaded yet";
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Interstitial is NOT available yet!"));
    app.RunFor(0.5);
    network.Latency = 0;
    int attempts = 0;
    engine::Subscription attempted{OstAdController::InterstitialStartAttempted, [&] { ++attempts; }};
    events.clear();

    // True means accepted, not shown: the attempt event is raised inside the call, while the
    // network is asked to show only in a later step.
    ASSERT_TRUE(ad->StartInterstitialAd());
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(network.Count("ShowInterstitial"), 0);
    app.Step(2);
    EXPECT_EQ(network.Count("ShowInterstitial"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"Started 2", "Finished 2 0"}));
    // The next load has been requested but not answered yet, so the event list above holds no
    // "Request 2 0".
    EXPECT_EQ(network.Count("LoadInterstitial"), 2) << "the next one loads";

    ad->RemoveAds(false, true, false);
    EXPECT_FALSE(ad->StartInterstitialAd());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[StartInterstitialAd]: Interstitials are DISABLED"));
}

TEST_F(OstAdFormats, AnInterstitialThatFailsToShowReportsAnErrorAndLoadsAnother) {
    BuildConsented();
    app.Step();
    network.InterstitialShowFailure = 520;
    events.clear();
    ASSERT_TRUE(ad->StartInterstitialAd());
    app.Step(2);
    // There is no "Started 2", since the ad never opened. The error comes first, then the answer
    // to the replacement load.
    EXPECT_EQ(events, (std::vector<std::string>{"Finished 2 3", "Request 2 0"}));
    EXPECT_EQ(network.Count("LoadInterstitial"), 2);
}

struct RewardCase {
    // When the fake network grants the reward in relation to the close, or that it never does.
    test::FakeAdNetwork::Reward timing;
    AdUserResult result;
};

std::ostream& operator<<(std::ostream& out, const RewardCase& c) {
    return out << "reward " << static_cast<int>(c.timing);
}

class RewardTiming : public ads::AdScene, public ::testing::WithParamInterface<RewardCase> {};

// The delay lets a reward that arrives after the close still count: AfterClose ends as Watched,
// just like BeforeClose, and only a reward that never comes ends as Aborted.
TEST_P(RewardTiming, TheResultComesAFifthOfASecondAfterTheClose) {
    network.RewardTiming = GetParam().timing;
    network.SetRewardedAvailable(true);
    BuildConsented();
    events.clear();
    ad->StartRewardedVideo("energy");
    app.Step();  // opened and closed
    const std::string result = std::to_string(static_cast<int>(GetParam().result));
    // The video is already closed at this point, yet no result may be reported until the 0.2 s
    // have passed.
    EXPECT_EQ(events, (std::vector<std::string>{"StartRequest", "Started 3"}));
    app.RunFor(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"StartRequest", "Started 3", "Finished 3 " + result,
                                                "RewardedFinished energy " + result}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RewardTiming,
    ::testing::Values(RewardCase{test::FakeAdNetwork::Reward::BeforeClose, AdUserResult::Watched},
                      RewardCase{test::FakeAdNetwork::Reward::AfterClose, AdUserResult::Watched},
                      RewardCase{test::FakeAdNetwork::Reward::Never, AdUserResult::Aborted}));

TEST_F(OstAdFormats, ARewardedVideoThatFailsToPlayReportsAnErrorOnly) {
    network.SetRewardedAvailable(true);
    network.RewardedShowFailure = 520;
    BuildConsented();
    events.clear();
    ad->StartRewardedVideo("energy");
    // Runs well past the 0.2 s result delay, so a late RewardedFinished would be caught.
    app.RunFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"StartRequest", "Finished 3 3"}));
}

TEST_F(OstAdFormats, ADisabledRewardedVideoIsRefusedWithoutAnEvent) {
    BuildConsented();
    ad->RemoveAds(false, false, true);
    events.clear();
    ad->StartRewardedVideo("energy");
    // Longer than the five-second wait for a fill, which shows that no wait was started in secret.
    app.RunFor(6.0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[StartRewardedVideo]: Rewarded Video is disabled"));
}

TEST_F(OstAdFormats, AFillDuringTheWaitShowsTheVideoAndTheTimeOutDoesNothing) {
    // No rewarded video has been made available, so the request below has to wait for one.
    BuildConsented();
    events.clear();
    ad->StartRewardedVideo("coins");
    EXPECT_TRUE(ad->IsWaitingForRewardedVideo());
    app.RunFor(3.0);
    network.FillRewarded();
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"WaitStarted", "Request 3 0", "WaitStopped", "StartRequest",
                                                "Started 3"}));
    EXPECT_EQ(network.Count("ShowRewardedVideo"), 1);
    // Brings the total to just over 6 s since the request, past the point where the five-second
    // wait would have run out.
    app.RunFor(3.0);
    EXPECT_EQ(events.back(), "RewardedFinished coins 0") << "no time-out after the fill";
}

TEST_F(OstAdFormats, NoFillWithinFiveSecondsGivesUp) {
    BuildConsented();
    events.clear();
    bool watchable = true;
    engine::Subscription watchableState{OstAdController::RewardedVideoWatchableStateChanged,
                                        [&](bool state) { watchable = state; }};
    // All flags false: nothing is turned off, and the rewarded video must stay watchable even
    // after the wait has failed.
    ad->RemoveAds(false, false, false);
    ad->StartRewardedVideo("coins");
    // 4.9 s and then 0.2 s more enclose the five-second limit from both sides.
    app.RunFor(4.9);
    EXPECT_EQ(events, std::vector<std::string>{"WaitStarted"});
    app.RunFor(0.2);
    // Giving up reports a load result and a finish, but neither WaitStopped nor RewardedFinished,
    // unlike a wait ended by a fill.
    EXPECT_EQ(events, (std::vector<std::string>{"WaitStarted", "Request 3 1", "Finished 3 2"}));
    EXPECT_TRUE(watchable);
    EXPECT_FALSE(ad->IsWaitingForRewardedVideo());
    EXPECT_TRUE(
        log.Contains(LogChannel::Warning, "Dismiss fail error: Rewarded Video Timeout with 5 seconds"));
}

// A fill cancels the wait's time-out: an earlier wait's time-out never ends a later wait early.
TEST_F(OstAdFormats, AnEarlierWaitsTimeOutLeavesALaterWaitAlone) {
    network.RewardTiming = test::FakeAdNetwork::Reward::BeforeClose;
    BuildConsented();
    ad->StartRewardedVideo("first");
    app.RunFor(1.0);
    network.FillRewarded();
    app.RunFor(1.0);
    ASSERT_EQ(network.Count("ShowRewardedVideo"), 1);

    // On a common clock the first wait starts at 0 s and would end at 5; the second starts at 2 s
    // and ends at 7. The checks below fall at 5.5 s, where only a leftover time-out could have
    // ended it, and at 7.1 s.
    events.clear();
    ad->StartRewardedVideo("second");
    app.RunFor(3.5);  // past the first wait's five seconds
    EXPECT_TRUE(ad->IsWaitingForRewardedVideo());
    EXPECT_EQ(events, std::vector<std::string>{"WaitStarted"});
    app.RunFor(1.6);
    EXPECT_FALSE(ad->IsWaitingForRewardedVideo());
    EXPECT_EQ(events.back(), "Finished 3 2");
}

TEST_F(OstAdFormats, ImpressionsAreRelayedWithZeroRevenueWhenNoneIsGiven) {
    BuildConsented();
    std::vector<OstImpressionData> tracked;
    engine::Subscription impressions{OstAd::ImpressionTracked,
                                     [&](const OstImpressionData& data) { tracked.push_back(data); }};
    // Revenue and currency are left unset, so the first record shows the values filled in for
    // them: 0.0 and USD. The instance name is what arrives as AdFormat.
    platform::AdImpression impression;
    impression.adUnit = "rewarded_video";
    impression.adNetwork = "network";
    impression.instanceName = "Bidding";
    impression.country = "GB";
    network.Impression(impression);
    impression.revenue = 0.25;
    // A missing network name only causes a warning; the impression is still relayed, which is why
    // two records are expected.
    impression.adNetwork.reset();
    network.Impression(impression);

    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].Revenue, 0.0);
    EXPECT_EQ(tracked[0].AdFormat, "Bidding");
    EXPECT_EQ(tracked[0].Currency, "USD");
    EXPECT_EQ(tracked[1].Revenue, 0.25);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[OnImpressionTracked]: AdNetwork is NULL or EMPTY!"));
}

}  // namespace
