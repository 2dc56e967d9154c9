/*
 * Raises the ad classes' static events by hand and checks what reaches the recording attribution
 * and social SDKs. The fixture installs both recorders, starts the social controller, puts the
 * relay beside the attribution controller and runs one frame before a test raises anything. The
 * tests then read the recorders' lists through raw pointers. No ad network takes part, so what is
 * recorded comes from the raised events alone.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdEventRelay.h"
#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "platform/RecordingAttributionSdk.h"
#include "platform/RecordingSocialSdk.h"
#include "services/OstFacebookController.h"
#include "services/OstGMAppsFlyerController.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::AttributionSdk;
using platform::RecordingAttributionSdk;
using platform::RecordingSocialSdk;
using Event = RecordingAttributionSdk::Event;

namespace {

// The attribution controller with the relay beside it, and the social SDK started.
struct AdEventRelayTest : ::testing::Test {
    void SetUp() override {
        // A static switch, so TearDown has to turn it off again for the tests that follow.
        OstLog::IsDebugModeOn = true;
        auto attribution = std::make_unique<RecordingAttributionSdk>();
        // Install takes ownership, so the pointer is taken first. It must not be used once
        // TearDown has replaced the SDK.
        sdk = attribution.get();
        AttributionSdk::Install(std::move(attribution));
        auto social = std::make_unique<RecordingSocialSdk>();
        // Set before OstFacebookController::Initialize runs, so that the controller meets an SDK
        // that already counts as initialised.
        social->initialized = true;
        socialSdk = social.get();
        platform::SocialSdk::Install(std::move(social));
        OstFacebookController::Initialize();
        app.GetEngine().LoadScene([](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("OstGMAppsFlyerController");
            object.AddComponent<OstGMAppsFlyerController>();
            object.AddComponent<AdEventRelay>();
        });
        // Gives the new components their first frame before a test raises an event.
        app.Step();
    }
    // The installed SDKs are static and would otherwise carry over into the next test.
    void TearDown() override {
        AttributionSdk::Install(nullptr);
        platform::SocialSdk::Install(nullptr);
        OstLog::IsDebugModeOn = false;
    }

    // Keeps the order of arrival and drops everything but the name, so tests using it do not
    // compare event parameters.
    std::vector<std::string> SocialEventNames() const {
        std::vector<std::string> names;
        for (const RecordingSocialSdk::AppEvent& event : socialSdk->events) names.push_back(event.name);
        return names;
    }

    // Declared before the engine, so the capture is built first and is destroyed after it.
    test::LogCapture log;
    engine::HeadlessApp app;
    RecordingAttributionSdk* sdk = nullptr;
    RecordingSocialSdk* socialSdk = nullptr;
};

}  // namespace

TEST_F(AdEventRelayTest, AdEventsBecomeAttributionEvents) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        // No value means that the raise must send nothing.
        std::optional<Event> sent;
    };
    // Interstitial and rewarded ads are reported when they start. A banner is reported when its
    // request is filled instead, so its AdStarted sends nothing, and a filled interstitial request
    // sends nothing either.
    const std::vector<Case> cases{
        {"interstitial attempt", [] { OstAdController::InterstitialStartAttempted.Raise(); },
         Event{"InterstitialAttempt", std::nullopt}},
        {"rewarded attempt", [] { OstAdController::RewardedStartAttempted.Raise(); },
         Event{"RewardedAttempt", std::nullopt}},
        {"interstitial show", [] { OstAdController::AdStarted.Raise(AdFormat::Interstitial); },
         Event{"InterstitialShow", std::nullopt}},
        {"rewarded show", [] { OstAdController::AdStarted.Raise(AdFormat::RewardedVideo); },
         Event{"RewardedShow", std::nullopt}},
        {"banner show", [] { OstAdController::AdStarted.Raise(AdFormat::Banner); }, std::nullopt},
        {"banner loaded",
         [] { OstAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill); },
         Event{"BannerWatched", std::nullopt}},
        {"banner not filled",
         [] { OstAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::NoFill); },
         std::nullopt},
        {"interstitial loaded",
         [] { OstAdController::AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill); },
         std::nullopt},
        {"rewarded not ready",
         [] { OstAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable); },
         Event{"RewardedNotReady", std::nullopt}},
        {"rewarded watched",
         [] { OstAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Watched); },
         std::nullopt},
        {"rewarded details",
         [] { OstAdController::RewardedVideoFinished.Raise("continue", AdUserResult::Aborted); },
         Event{"RewardedVideoDetails",
               AttributionSdk::Values{{"Reason", "continue"}, {"Result", "Aborted"}}}},
        {"rewarded without reason",
         [] { OstAdController::RewardedVideoFinished.Raise("", AdUserResult::Watched); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by the whole table, so it is emptied to leave the events of one
        // raise.
        sdk->events.clear();
        c.raise();
        // Comparing the whole list also catches duplicates and strays: a case without a value
        // expects an empty list.
        EXPECT_EQ(sdk->events, c.sent ? std::vector<Event>{*c.sent} : std::vector<Event>{});
    }
    // Checked after the loop, so these show that the lines were written during the run, not which
    // case wrote them.
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Video source is EMPTY!"));
    EXPECT_TRUE(log.Contains("Reported rewarded video attempt"));
}

TEST_F(AdEventRelayTest, ImpressionsAreLoggedAsAdRevenue) {
    OstAd::ImpressionTracked.Raise(OstImpressionData{"rewarded_video", "network-a", 0.0125, "USD",
                                                     "instance-7", "GB", "continue", "payload-1"});
    // Stops the test here when the count is wrong, since the next line reads element 0.
    ASSERT_EQ(sdk->adRevenues.size(), 1u);
    const RecordingAttributionSdk::AdRevenue& revenue = sdk->adRevenues[0];
    EXPECT_EQ(revenue.network, "network-a");
    EXPECT_EQ(revenue.mediationNetwork, platform::MediationNetworkType::AdMediation);
    EXPECT_EQ(revenue.revenue, 0.0125);
    EXPECT_EQ(revenue.currency, "USD");
    // The impression's first field, "rewarded_video", goes out as ad_unit and its fifth,
    // "instance-7", as ad_format. Network, revenue and currency are sent twice, as fields of their
    // own and among these values, where the number 0.0125 becomes the text "0.0125".
    EXPECT_EQ(revenue.values, (AttributionSdk::Values{{"ad_format", "instance-7"},
                                                      {"ad_unit", "rewarded_video"},
                                                      {"ad_network", "network-a"},
                                                      {"revenue", "0.0125"},
                                                      {"currency", "USD"},
                                                      {"country", "GB"},
                                                      {"placement", "continue"},
                                                      {"ecpmPayload", "payload-1"}}));
    EXPECT_TRUE(
        log.Contains("AppsFlyerAdRevenue tracked impression data: instance-7, rewarded_video, "
                     "network-a, 0.0125, USD, GB, continue, payload-1"));
}

// Five formats go in and two names come out, in the order raised; None, Banner and Native leave no
// social event.
TEST_F(AdEventRelayTest, InterstitialAndRewardedShowsBecomeSocialAppEvents) {
    for (const AdFormat format : {AdFormat::None, AdFormat::Banner, AdFormat::Interstitial,
                                  AdFormat::RewardedVideo, AdFormat::Native}) {
        OstAdController::AdStarted.Raise(format);
    }
    EXPECT_EQ(SocialEventNames(), (std::vector<std::string>{"InterstitialShow", "RewardedShow"}));
    EXPECT_TRUE(log.Contains("[OstFacebookController] : Reported InterstitialShow"));
}

// The events are static and outlive the relay, so a subscription left behind would still be called
// after it is gone. The attribution controller is not destroyed, which shows that the forwarding
// depends on the relay.
TEST_F(AdEventRelayTest, NothingIsRelayedOnceTheRelayIsGone) {
    engine::Destroy(app.GetEngine().GetScene().FindObjectOfType<AdEventRelay>());
    // The frame after Destroy lets the removal take effect before anything is raised.
    app.Step();
    OstAdController::AdStarted.Raise(AdFormat::Interstitial);
    OstAd::ImpressionTracked.Raise(OstImpressionData{"unit", "network", 0.5});
    EXPECT_TRUE(sdk->events.empty());
    EXPECT_TRUE(sdk->adRevenues.empty());
    EXPECT_TRUE(socialSdk->events.empty());
}
