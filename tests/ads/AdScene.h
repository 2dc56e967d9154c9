/*
 * Base fixture that places the ad wrapper and its controller on one object and writes the
 * controller's static events down as short text lines. SetUp fixes the application id and the
 * connection. A test then calls Build, which runs no frame, or BuildConsented, which does. After
 * stepping the engine, tests compare the recorded lines and the calls that the scripted network
 * counted.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/OstAd.h"
#include "ads/OstAdController.h"
#include "ads/OstAdSettings.h"
#include "core/OstLog.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/AppInfo.h"
#include "platform/Reachability.h"
#include "support/FakeAdNetwork.h"
#include "support/LogCapture.h"

namespace ads {

inline constexpr const char* kAppId = "com.ringballs.game";

// Keys for the test application on every platform.
inline OstAdSettings KeyedSettings() {
    // The key differs by platform, so a test can tell from the key alone which entry was chosen.
    OstAdSettings settings;
    PlatformSettings& keys = settings.AdUnitKeys[kAppId];
    keys.Android[AdEnvironment::Production] = AdUnit{"android-key"};
    keys.IOS[AdEnvironment::Production] = AdUnit{"ios-key"};
    keys.Desktop[AdEnvironment::Production] = AdUnit{"desktop-key"};
    return settings;
}

// The ad object (wrapper and controller) over the scripted network, on a headless engine whose
// frames are one fixed step each. The controller starts on the first frame.
class AdScene : public ::testing::Test {
protected:
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        // Must be the id that KeyedSettings fills in: for an id without an entry the wrapper skips
        // initialisation.
        platform::AppInfo::SetIdentifier(kAppId);
        // Forced, so the connection of the machine running the tests plays no part.
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
    }
    void TearDown() override {
        OstLog::IsDebugModeOn = false;
        platform::Reachability::Force(std::nullopt);
    }

    void Build(const OstAdSettings& settings = KeyedSettings()) {
        engine::GameObject& object = app.GetScene().CreateObject("Ads");
        ad = &object.AddComponent<OstAd>();
        // The settings go in before any frame runs, because the first frame may already look up
        // the keys.
        ad->Settings = settings;
        controller = &object.AddComponent<OstAdController>();
    }
    // Builds with consent stored and runs the first frame: the wrapper is initialised.
    void BuildConsented(const OstAdSettings& settings = KeyedSettings()) {
        // Consent has to be stored before the frame, or the wrapper would wait for an answer
        // instead of starting.
        OstAd::SetUserConsent(1);
        Build(settings);
        app.Step();
    }
    static double Now() { return engine::Time::RealtimeSinceStartup(); }

    test::LogCapture log;
    engine::HeadlessApp app;
    // Installed while the fixture is constructed, ahead of SetUp and Build, so the wrapper finds
    // it in place.
    test::FakeAdNetwork& network = test::FakeAdNetwork::Install();
    OstAd* ad = nullptr;
    OstAdController* controller = nullptr;

    // The controller's static events, in the order they came.
    std::vector<std::string> events;
    // The subscriptions are declared after the list they write to. Members are destroyed in
    // reverse order, so they end before the list does.
    engine::Subscription requestResults{
        OstAdController::AdRequestResult, [this](AdFormat f, AdNetworkResult r) {
            // Enum values are written as numbers, the format first and then the result, so
            // expected lines depend on the enumerators' values.
            events.push_back("Request " + std::to_string(static_cast<int>(f)) + " " +
                             std::to_string(static_cast<int>(r)));
        }};
    engine::Subscription finished{OstAdController::AdFinished, [this](AdFormat f, AdUserResult r) {
                                      events.push_back("Finished " + std::to_string(static_cast<int>(f)) +
                                                       " " + std::to_string(static_cast<int>(r)));
                                  }};
    engine::Subscription started{OstAdController::AdStarted, [this](AdFormat f) {
                                     events.push_back("Started " + std::to_string(static_cast<int>(f)));
                                 }};
    engine::Subscription rewardedFinished{
        OstAdController::RewardedVideoFinished, [this](const std::string& reason, AdUserResult r) {
            // The reason is put in as it is; an empty one leaves two spaces before the number.
            events.push_back("RewardedFinished " + reason + " " + std::to_string(static_cast<int>(r)));
        }};
    engine::Subscription waitStarted{OstAdController::StartedToWaitForRewardedVideo,
                                     [this] { events.push_back("WaitStarted"); }};
    engine::Subscription waitStopped{OstAdController::StoppedToWaitForRewardedVideo,
                                     [this] { events.push_back("WaitStopped"); }};
    engine::Subscription startRequest{OstAdController::RewardedVideoStartRequestReceivedLocally,
                                      [this] { events.push_back("StartRequest"); }};
    engine::Subscription bannerVisibility{
        OstAdController::BannerVisibilityStateChanged,
        [this](bool visible) { events.push_back(visible ? "BannerShown" : "BannerHidden"); }};
};

}  // namespace ads
