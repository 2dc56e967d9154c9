/*
 * Plays rewarded requests in the loaded game scene, with the simulated network and its placeholder
 * ad, and checks how ad settings are loaded from a file. SetUp fixes the random seed, the
 * connection and the consent before the scene loads, then waits for a ready video, so each test
 * can call Trigger at once. The trigger's actions write the outcome into `results`.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "ads/OstAd.h"
#include "ads/RewardedAdTrigger.h"
#include "app/AdScreens.h"
#include "app/GameScene.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "platform/Reachability.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "support/LogCapture.h"

namespace {

// The game scene with consent stored, connected, once the simulated network has a rewarded video.
class AdScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Shared().Reseed(7);
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        OstAd::SetUserConsent(1);
        GameScene::Load(app.GetEngine());
        // The ad object may not exist in the first steps, hence the null check before asking
        // whether a video is ready.
        ASSERT_TRUE(app.RunUntil(
            [] { return OstAd::Instance() && OstAd::Instance()->IsRewardedVideoReady(); }, 20.0));
        RewardedTriggerPipe pipe;
        pipe.Handlers.push_back(std::make_shared<GameRewardedAdTriggerHandler>());
        trigger = std::make_unique<RewardedAdTrigger>("scene test", std::move(pipe));
        trigger->OnSuccess([this] { results.push_back("success"); }).OnFail([this] {
            results.push_back("fail");
        });
    }
    // The forced connection is global state; clearing it keeps it from reaching later tests.
    void TearDown() override { platform::Reachability::Force(std::nullopt); }

    // Looked up anew on each call, as the object exists only while an ad is on screen; null
    // otherwise.
    engine::GameObject* PlaceholderAd() { return app.GetScene().Find("Placeholder Ad"); }

    // Declared first and therefore destroyed last, so the trigger goes while the app is still
    // there.
    engine::HeadlessApp app;
    std::unique_ptr<RewardedAdTrigger> trigger;
    std::vector<std::string> results;
};

TEST_F(AdScreensTest, ARewardedRequestShowsThePlaceholderAdAndAWatchedVideoReachesTheCaller) {
    trigger->Trigger();
    app.Step();
    ASSERT_NE(PlaceholderAd(), nullptr);
    app.RunFor(4.0);
    EXPECT_TRUE(results.empty()) << "the ad runs for five seconds";
    // Makes 5.5 s in all: the five seconds of the ad and some room for the result, which follows
    // the close.
    app.RunFor(1.5);
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(PlaceholderAd(), nullptr);
}

TEST_F(AdScreensTest, SkippingThePlaceholderAdFailsTheRequest) {
    trigger->Trigger();
    app.Step();
    engine::GameObject* skip = app.GetScene().Find("Skip Ad");
    ASSERT_NE(skip, nullptr);
    skip->GetComponent<engine::ui::Button>()->Click();
    app.RunFor(0.5);
    EXPECT_EQ(results, std::vector<std::string>{"fail"});
    EXPECT_EQ(PlaceholderAd(), nullptr);
}

TEST(AdScreensSetup, TheCommittedFileHasADesktopRowAndABrokenFileGivesNoKeys) {
    const AdScreens::Setup setup = AdScreens::Load();
    const PlatformSettings& keys = setup.Settings.AdUnitKeys.at("com.ringballs.game");
    EXPECT_EQ(keys.Desktop.at(AdEnvironment::Production).GameId, "desktop-simulated");
    EXPECT_FALSE(setup.Settings.GDPR.Locations.empty());

    // Has to exist before the load below, or the error would go unrecorded.
    test::LogCapture log;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ringballs-broken-ads.json";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before Load reads it.
    std::ofstream(file)
        << R"({"AdUnitKeys": {"com.ringballs.game": {"Android": {"Staging": {"GameId": "x"}}}}})";
    // An unknown environment name leaves the key table empty instead of partly filled, and Load
    // still returns a setup.
    EXPECT_TRUE(AdScreens::Load(file).Settings.AdUnitKeys.empty());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "\"Staging\" is no environment"));
    std::filesystem::remove(file);
}

}  // namespace
