/*
 * Checks when forced ads, meaning banners and interstitials, may run: the interstitial cooldown,
 * its extension by rewarded videos, and the timed and bought switch-offs. Whatever the controller
 * has to start from, such as stored preferences or early remote settings, is put in place before
 * BuildConsented. The tests then move the app's clock and read start results, dates, preferences
 * and events.
 */
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdScene.h"
#include "core/DateTimeText.h"
#include "platform/Preferences.h"
#include "platform/billing/BillingService.h"
#include "services/OstGm.h"
#include "services/OstGmGameSettings.h"

using platform::Preferences;

namespace {

// The settings travel as JSON text inside JSON: {"interstitialCooldown":45} becomes one string
// under the key "settings", which the receiver has to parse again.
void ReceiveRemoteSettings(const nlohmann::json& settings) {
    OstGm::Initialized.Raise(nlohmann::json{{"settings", settings.dump()}}, OstGmGameSettings());
}

double Seconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

class OstAdControllerTest : public ads::AdScene {
protected:
    void SetUp() override {
        AdScene::SetUp();
        OstGm::RemoteSettings();
    }
    // Steps until the interstitial cooldown has passed; the seconds since the start.
    double SecondsUntilAllowed(double since) {
        // Each poll is a real start attempt, so the poll that ends the loop has already started
        // the ad if it could. Any answer but OnCooldown ends it, a failure too, so the test reads
        // LastStartInterstitialResult afterwards. The 200 s limit lies above the longest expected
        // wait of 120 s.
        EXPECT_TRUE(app.RunUntil([&] { return controller->StartInterstitial() != "OnCooldown"; }, 200.0));
        return Now() - since;
    }
};

struct CooldownCase {
    bool firstRun;
    // Sent before the build as both cooldown settings; when empty, the defaults apply, 120 s on a
    // first run and 30 s on a later one.
    std::optional<int> remoteAtStart;
    std::optional<int> remoteAfterTenSeconds;
    int firstAllowed;
    int afterWatched;
};

std::ostream& operator<<(std::ostream& out, const CooldownCase& c) {
    return out << (c.firstRun ? "first run" : "later run") << " allowed at " << c.firstAllowed;
}

class InterstitialCooldown : public OstAdControllerTest,
                             public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(InterstitialCooldown, FollowsTheRemoteCooldownOnAFixedClock) {
    const CooldownCase& c = GetParam();
    // A stored 0 marks a later run; with the key unset the controller takes this for the first.
    if (!c.firstRun) Preferences::SetInt(OstAdController::AdIsFirstTimeKey, 0);
    if (c.remoteAtStart) {
        ReceiveRemoteSettings({{"interstitialCooldown", *c.remoteAtStart},
                               {"postponeInterstitialsOnFirstSession", *c.remoteAtStart}});
    }
    BuildConsented();
    const double start = Now();
    if (c.remoteAfterTenSeconds) {
        app.RunFor(10.0);
        // The two values differ so that each can be recognised: 60 rules the wait already running,
        // 45 the wait after the first ad.
        ReceiveRemoteSettings({{"postponeInterstitialsOnFirstSession", *c.remoteAfterTenSeconds},
                               {"interstitialCooldown", 45}});
    }
    EXPECT_EQ(controller->StartInterstitial(), "OnCooldown");
    EXPECT_NEAR(SecondsUntilAllowed(start), c.firstAllowed, 0.05);
    EXPECT_EQ(controller->LastStartInterstitialResult(), "AdStarted");
    if (c.remoteAfterTenSeconds) {
        EXPECT_EQ(controller->CurrentInterstitialCooldown, *c.remoteAfterTenSeconds);
    }

    app.Step(2);  // shown and closed
    ASSERT_EQ(OstAdController::ShownInterstitialCount(), 1);
    EXPECT_EQ(controller->CurrentInterstitialCooldown, c.afterWatched);
    // Read after the close, since the second wait counts from there.
    const double watched = Now();
    EXPECT_NEAR(SecondsUntilAllowed(watched), c.afterWatched, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Values, InterstitialCooldown,
                         ::testing::Values(CooldownCase{true, std::nullopt, std::nullopt, 120, 30},
                                           // 60 arriving 10 s in: allowed 60 s after the start.
                                           CooldownCase{true, std::nullopt, 60, 60, 45},
                                           CooldownCase{false, 45, std::nullopt, 45, 45},
                                           CooldownCase{false, std::nullopt, std::nullopt, 30, 30}));

TEST_F(OstAdControllerTest, RewardedDurationsPushTheNextInterstitialLater) {
    OstAdSettings settings = ads::KeyedSettings();
    settings.RewardedSettings.ExtendNextInterstitialDateByRewardedDuration = true;
    network.SetRewardedAvailable(true);
    network.ShowSeconds = 31.3;
    BuildConsented(settings);
    const DateTime before = controller->NextInterstitalDate;
    controller->StartRewarded("bonus");
    // Covers the 31.3 s of video and the 0.2 s until the result, 31.5 s in all.
    app.RunFor(32.0);
    EXPECT_EQ(events.back(), "RewardedFinished bonus 0");
    // 31.3 s of video and the result 0.2 s after the close.
    EXPECT_NEAR(Seconds(controller->NextInterstitalDate - before), 31.5, 0.05);
}

TEST_F(OstAdControllerTest, AStoredDisableKeepsBannersAndInterstitialsOffUntilItEnds) {
    Preferences::SetString(OstAdController::AdsDisabledUntilKey,
                           DateTimeText::ToInvariantString(DateTime::UtcNow().AddSeconds(7200)));
    int timerFinished = 0;
    engine::Subscription finishedTimer{OstAdController::DisableForcedAdTimerFinished,
                                       [&] { ++timerFinished; }};
    BuildConsented();
    EXPECT_FALSE(controller->IsForcedAdsActive());
    EXPECT_FALSE(ad->IsBannerActive());
    EXPECT_FALSE(ad->IsInterstitialActive());
    EXPECT_TRUE(ad->IsRewardedVideoActive());

    // One jump to 7199 s leaves about a second of the stored 7200, so the timer must not have
    // ended yet. The 1.1 s that follow cross the end.
    app.GetClock().Advance(7199.0);
    app.Step();
    EXPECT_EQ(timerFinished, 0);
    app.RunFor(1.1);
    EXPECT_EQ(timerFinished, 1);
    EXPECT_TRUE(controller->IsForcedAdsActive());
    EXPECT_TRUE(ad->IsBannerActive());
    EXPECT_TRUE(ad->IsInterstitialActive());
}

TEST_F(OstAdControllerTest, DisablingDuringADisableExtendsIt) {
    BuildConsented();
    // Each call moves the existing end further out instead of replacing it, and 0 adds nothing: 10
    // + 0 + 30 = 40 minutes, or 2400 s.
    controller->DisableForcedAdsFor(10);
    controller->DisableForcedAdsFor(0);
    controller->DisableForcedAdsFor(30);
    EXPECT_NEAR(Seconds(controller->AdsDisabledUntilDate() - DateTime::UtcNow()), 40 * 60, 0.05);
    DateTime stored;
    ASSERT_TRUE(DateTimeText::TryParseInvariant(Preferences::GetString(OstAdController::AdsDisabledUntilKey),
                                                stored));
    // The tolerance is a full second, not 0.05, so a fraction of a second lost in the stored text
    // does not fail the test.
    EXPECT_NEAR(Seconds(stored - controller->AdsDisabledUntilDate()), 0, 1.0);
}

TEST_F(OstAdControllerTest, AnUnreadableStoredDisableIsIgnored) {
    Preferences::SetString(OstAdController::AdsDisabledUntilKey, "soon");
    BuildConsented();
    EXPECT_TRUE(controller->IsForcedAdsActive());
    EXPECT_TRUE(ad->IsBannerActive());
}

// The no-ads product ends banners and interstitials; any other product changes nothing.
TEST_F(OstAdControllerTest, BuyingTheNoAdsProductSwitchesForcedAdsOff) {
    const std::string noAds = "com.ringballs.noads";
    const std::string coins = "com.ringballs.coins";
    // The hook is static and can outlive this test's locals, so it holds its own copy of the id.
    OstAdController::IsNoAdsProduct = [noAds](const std::string& id) { return id == noAds; };
    std::vector<bool> changes;
    engine::Subscription changed{OstAdController::IsForcedAdsActiveChanged,
                                 [&](bool v) { changes.push_back(v); }};
    network.SetRewardedAvailable(true);
    BuildConsented();
    // The banner has to be on screen first, or its absence after the purchase would prove nothing.
    controller->StartBanner();
    ASSERT_TRUE(ad->IsBannerVisible);

    platform::BillingService::PurchaseFinished.Raise(platform::PurchaseReceipt{coins, "t1", true});
    EXPECT_TRUE(controller->IsForcedAdsActive());
    platform::BillingService::PurchaseFinished.Raise(platform::PurchaseReceipt{noAds, "t2", true});

    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_FALSE(controller->IsForcedAdsActive());
    // The fallback is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Preferences::GetInt(OstAdController::IsAdsActiveKey, 1), 0);
    EXPECT_FALSE(ad->IsBannerVisible);
    // Longer than the 120 s first-run cooldown, so the refusal below comes from the switch-off and
    // not from OnCooldown.
    app.RunFor(200.0);
    EXPECT_EQ(controller->StartInterstitial(), "AdFailed");
    events.clear();
    controller->StartRewarded("still on");
    app.RunFor(0.3);
    EXPECT_EQ(events.back(), "RewardedFinished still on 0");
}

}  // namespace
