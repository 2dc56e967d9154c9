/*
 * Drives OstFacebookController and SdkLoadHooks against a recording SDK, so that calls, tracking
 * flags and events can be compared exactly. Each test installs a fresh recorder, sets whether the
 * SDK counts as initialised, starts the controller and reads back what was recorded and logged.
 * The controller is reached through static calls, so the fixture swaps the installed SDK around
 * each test instead of passing one in.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/RecordingSocialSdk.h"
#include "services/OstFacebookController.h"
#include "services/SdkLoadHooks.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::RecordingSocialSdk;

namespace {

struct SocialSdkControllerTest : ::testing::Test {
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        auto installed = std::make_unique<RecordingSocialSdk>();
        // The raw pointer must be taken before the move, which leaves the unique_ptr empty; the
        // tests use it to steer and inspect the installed SDK.
        sdk = installed.get();
        platform::SocialSdk::Install(std::move(installed));
    }
    void TearDown() override {
        platform::SocialSdk::Install(nullptr);
        OstLog::IsDebugModeOn = false;
    }

    // The expectations are non-fatal, so an event with a value or parameters fails the test and
    // its name is still returned.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const RecordingSocialSdk::AppEvent& event : sdk->events) {
            EXPECT_FALSE(event.valueToSum);
            EXPECT_FALSE(event.parameters);
            names.push_back(event.name);
        }
        return names;
    }

    // Declared before the app, so lines logged while the app is built or torn down are captured
    // too.
    test::LogCapture log;
    engine::HeadlessApp app;
    RecordingSocialSdk* sdk = nullptr;
};

}  // namespace

TEST_F(SocialSdkControllerTest, TrackingIsOnAndTheAppActivatedOnceTheSdkIsInitialised) {
    // Both outcomes run on one recorder, so the state left by the successful round is reset before
    // the failing one.
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        sdk->initialized = false;
        sdk->calls.clear();
        sdk->advertiserTrackingFlags.clear();
        log.Clear();
        OstFacebookController::Initialize();
        EXPECT_TRUE(log.Contains("[OstFacebookController] [Initialize]: Initializing Facebook SDK"));
        // Until CompleteInit reports a result, nothing beyond Init may be called.
        EXPECT_EQ(sdk->calls, std::vector<std::string>{"Init"});

        sdk->CompleteInit(success);
        EXPECT_TRUE(log.Contains(std::string("Facebook initialize result: ") + (success ? "True" : "False")));
        if (success) {
            EXPECT_EQ(sdk->calls,
                      (std::vector<std::string>{"Init", "SetAdvertiserTrackingEnabled", "ActivateApp"}));
            EXPECT_EQ(sdk->advertiserTrackingFlags, std::vector<bool>{true}) << "no consent is waited for";
            EXPECT_TRUE(log.Contains(LogChannel::Info, "[OstFacebookController] : Facebook activated"));
        } else {
            EXPECT_EQ(sdk->calls, std::vector<std::string>{"Init"});
            EXPECT_TRUE(log.Contains(LogChannel::Error, "Failed to Initialize the Facebook SDK"));
        }
    }
}

TEST_F(SocialSdkControllerTest, AnInitialisedSdkIsActivatedAtOnce) {
    sdk->initialized = true;
    OstFacebookController::Initialize();
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"SetAdvertiserTrackingEnabled", "ActivateApp"}));
    EXPECT_EQ(sdk->advertiserTrackingFlags, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("Facebook SDK is already INITIALIZED!"));
}

TEST_F(SocialSdkControllerTest, TheGameEventsBecomeAppEvents) {
    sdk->initialized = true;
    OstFacebookController::Initialize();
    OstFacebookController::SendLevelReachedEvent(1);
    OstFacebookController::SendCustomEvent("EnergyDepleted", std::nullopt);

    EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_reached_1", "EnergyDepleted"}));
    EXPECT_TRUE(log.Contains("Sending level reached event: 1"));
    EXPECT_TRUE(log.Contains("Sending custom event: EnergyDepleted"));
}

TEST_F(SocialSdkControllerTest, HidingTheGameFreezesGameTimeUntilItIsShownAgain) {
    OstFacebookController::Initialize();
    // The argument tells whether the game is shown: false stops time at scale 0, true brings it
    // back to 1.
    sdk->HideGame(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    sdk->HideGame(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SocialSdkControllerTest, TheStartUpHooksStartTheSdkOnceTheSceneHasLoaded) {
    SdkLoadHooks::Register();
    // Registering twice must still give one Init when the scene loads.
    SdkLoadHooks::Register();
    EXPECT_EQ(sdk->inits, 0) << "not before the scene";
    app.GetEngine().LoadScene([](engine::Scene& scene) { scene.CreateObject("Scene"); });
    EXPECT_EQ(sdk->inits, 1);
}
