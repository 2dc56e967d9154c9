/*
 * Exercises the host object that ties the game's scene to the OstGm services: startup with and
 * without a server, the minimum version check, the relay of pause, focus and quit, and the scaling
 * of the screen. Each test loads the host into a headless engine and then moves time by hand,
 * because what the host does depends on whether its first frame has passed. Events are static, so
 * tests subscribe to them before the host exists and miss nothing. The host can be initialised
 * while OstGm itself is not, which the offline tests rely on.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "core/IntStat.h"
#include "core/NumberText.h"
#include "core/PlayerStats.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "services/OstGm.h"
#include "services/OstGmController.h"
#include "services/OstGmLiveTune.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

using platform::Preferences;
using platform::Reachability;
using platform::ReachabilityLevel;

namespace {

// The preference text of a date, as the configuration stores it.
std::string StoredDate(engine::WallTime time) {
    return DateTimeText::ToBritishLongDate(DateTime::FromWallTime(time));
}

struct OstGmControllerTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    // The host built with the scene, as the game scene builds it.
    OstGmController& LoadHost(const std::string& baseUrl) {
        // The setup is handed over while the scene is still being built, so the host has its
        // values before a frame runs. The pointer is filled in by the callback, which therefore
        // has to run before LoadScene returns. The returned reference is valid only as long as the
        // scene keeps the object.
        GameSetup setup;
        setup.GameId = 77;
        setup.SecretKey = "test-secret";
        setup.BaseUrl = baseUrl;
        OstGmController* host = nullptr;
        app.GetEngine().LoadScene([&](engine::Scene& scene) {
            host = &scene.CreateObject("OstGmController").AddComponent<OstGmController>();
            host->SetSceneValues(setup);
        });
        return *host;
    }
    // Past the first frame, the one fixed step of real time after the host woke.
    void PassFirstFrame() { app.RunFor(0.1); }
    bool StepUntilInitialized() {
        return test::StepUntil(app, [] { return OstGmControllerBase::IsInitialized(); });
    }

    // Logs in against the loopback server and runs a few frames past the host's initialisation.
    void LogInWith(double minClientVersion, const std::string& appVersion) {
        // The answer and the app version are set before the host is loaded, since the version
        // check compares the two after the login. A failed ASSERT_TRUE ends only this helper, not
        // the test that called it.
        test::LoginAnswer answer;
        answer.gameSettings["minClientVersion"] = minClientVersion;
        server.ScriptInitialize(answer);
        platform::AppInfo::SetVersion(appVersion);
        LoadHost(server.BaseUrl());
        ASSERT_TRUE(StepUntilInitialized());
        ASSERT_TRUE(OstGm::IsInitialized());
        app.Step(3);
    }

    test::LogCapture log;
    test::GameManagerServer server;
    engine::HeadlessApp app;
    // Declared before the subscriptions whose callbacks count them up, so they are ready before
    // the first event and outlive the callbacks.
    int initializedRaises = 0;
    int updateRequiredRaises = 0;
    engine::Subscription initializedEvents{OstGmControllerBase::Initialized, [this] { ++initializedRaises; }};
    engine::Subscription updateRequiredEvents{OstGmControllerBase::UpdateRequired,
                                              [this] { ++updateRequiredRaises; }};
};

}  // namespace

TEST_F(OstGmControllerTest, OfflineStartIsInitialisedOnTheDefaultsWithoutAVersionCheck) {
    Reachability::Force(ReachabilityLevel::NotReachable);
    int before = 0;
    // Registered before there is a host, so the callback has to wait for the initialisation and
    // then run once. The one registered later finds the work done and runs inside the call.
    OstGmControllerBase::DoAfterInitialized([&] { ++before; });
    OstGmController& host = LoadHost("");
    app.RunFor(1.0);

    EXPECT_TRUE(OstGmControllerBase::IsInitialized());
    EXPECT_EQ(initializedRaises, 1);
    EXPECT_EQ(before, 1);
    EXPECT_TRUE(host.IdfaAuthenticationOnInitialize.Value()) << "the built-in default";
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Ostrel GM is not initialized yet!"));
    EXPECT_EQ(updateRequiredRaises, 0);

    int after = 0;
    OstGmControllerBase::DoAfterInitialized([&] { ++after; });
    EXPECT_EQ(after, 1) << "at once, before any frame";
}

TEST_F(OstGmControllerTest, NoServerAddressStartsOnTheDefaultsWhileOnline) {
    // The network is not forced off here; the empty address alone is enough to start on the
    // defaults. The host is then initialised although no login took place.
    LoadHost("");
    app.RunFor(1.0);
    EXPECT_TRUE(OstGmControllerBase::IsInitialized());
    EXPECT_EQ(initializedRaises, 1);
    EXPECT_FALSE(OstGm::IsInitialized());
    EXPECT_EQ(updateRequiredRaises, 0);
}

// The host, the facade and the provider live for the whole run, so each login is a test of its own.
TEST_F(OstGmControllerTest, LoginWithoutAMinimumVersionRequiresNoUpdate) {
    LogInWith(0.0, "1.21");
    EXPECT_EQ(initializedRaises, 1);
    EXPECT_EQ(updateRequiredRaises, 0);
    EXPECT_TRUE(log.Contains("MinClientVersion: 0"));
}

TEST_F(OstGmControllerTest, LoginWithANewerMinimumVersionRaisesUpdateRequiredOnce) {
    // Versions are compared as decimal numbers and not part by part: 1.21 is less than 1.3, so an
    // update is required, although 21 is greater than 3.
    LogInWith(1.3, "1.21");
    EXPECT_EQ(updateRequiredRaises, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Warning, "Min Client Version requirement does NOT satisfied!"));
    EXPECT_TRUE(log.Contains("ClientVersion: 1.21"));
    EXPECT_TRUE(log.Contains("MinClientVersion: 1.3"));
}

TEST_F(OstGmControllerTest, PauseAndFocusAreRelayedOnlyAfterTheFirstFrame) {
    Reachability::Force(ReachabilityLevel::NotReachable);
    std::vector<std::string> relayed;
    const engine::Subscription pauses(OstGmControllerBase::PauseStateChanged,
                                      [&](bool paused) { relayed.push_back(paused ? "paused" : "resumed"); });
    const engine::Subscription focuses(OstGmControllerBase::FocusStateChanged, [&](bool hasFocus) {
        relayed.push_back(hasFocus ? "focus" : "no focus");
    });
    LoadHost("");
    // A frame that takes no time: the host has started, but no fixed step of real time has passed.
    app.GetEngine().Frame();
    ASSERT_NE(OstGm::Config(), nullptr) << "made when the host started";

    // These two are dropped, not held back for later: the list of relayed events further down
    // starts with the focus sent after the first frame.
    app.GetEngine().SendApplicationPause(true);
    app.GetEngine().SendApplicationFocus(false);
    EXPECT_TRUE(relayed.empty());
    EXPECT_FALSE(Preferences::HasKey(OstGmConfig::kLastActiveAtKey)) << "a first-frame pause writes no date";
    EXPECT_TRUE(log.Contains("On first frame. Will not fire Pause event."));
    EXPECT_TRUE(log.Contains("On first frame. Will not fire Focus event."));

    PassFirstFrame();
    EXPECT_TRUE(log.Contains("First frame finished!"));
    app.GetEngine().SendApplicationFocus(true);
    app.GetEngine().SendApplicationPause(false);
    EXPECT_FALSE(Preferences::HasKey(OstGmConfig::kLastActiveAtKey)) << "only a pause writes the date";
    // Moving the clock first ties the stored date to the app's own clock at the moment of the
    // pause.
    const engine::WallTime pausedAt = app.GetClock().UtcNow() + std::chrono::hours(5);
    app.GetClock().SetUtcNow(pausedAt);
    app.GetEngine().SendApplicationPause(true);
    EXPECT_EQ(relayed, (std::vector<std::string>{"focus", "resumed", "paused"}));
    EXPECT_EQ(Preferences::GetString(OstGmConfig::kLastActiveAtKey), StoredDate(pausedAt));
}

TEST_F(OstGmControllerTest, QuitWritesTheDateRaisesTheEventAndSavesTheStats) {
    Reachability::Force(ReachabilityLevel::NotReachable);
    PlayerStats::Initialize({{"coins", std::make_shared<IntStat>(0, 100, 5)}});
    int quits = 0;
    const engine::Subscription quitEvents(OstGmControllerBase::ApplicationQuit, [&] { ++quits; });
    LoadHost("");
    // Without this the pause below would be swallowed as a first-frame pause, and the stats would
    // not be saved by it.
    PassFirstFrame();

    PlayerStats::Set("coins", 40);
    app.GetEngine().SendApplicationPause(true);
    EXPECT_EQ(Preferences::GetInt("coins"), 40) << "saved on the relayed pause";

    // Changed after the save on pause, so a stored 41 can only come from the save on quit.
    PlayerStats::Set("coins", 41);
    const engine::WallTime quitAt = app.GetClock().UtcNow() + std::chrono::hours(1);
    app.GetClock().SetUtcNow(quitAt);
    app.GetEngine().Shutdown();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Preferences::GetInt("coins"), 41) << "saved on quit";
    EXPECT_EQ(Preferences::GetString(OstGmConfig::kLastActiveAtKey), StoredDate(quitAt));
}

TEST_F(OstGmControllerTest, QualitySettingScalesTheInitialResolution) {
    Reachability::Force(ReachabilityLevel::NotReachable);
    std::vector<std::pair<int, int>> applied;
    OstGmControllerBase::ApplyScreenResolution = [&](int width, int height) {
        applied.emplace_back(width, height);
    };
    std::vector<std::pair<int, int>> changed;
    const engine::Subscription changes(OstGmControllerBase::ResolutionChanged,
                                       [&](int width, int height) { changed.emplace_back(width, height); });
    LoadHost("");
    const OstGmLiveTune& liveTune = *OstGm::LiveTune();
    const std::pair<int, int> initial{liveTune.InitialWidth(), liveTune.InitialHeight()};

    // Raised by hand, so no login or measurement is needed. Setting 10 has the multiplier 1: the
    // resolution is still applied, but as the size stays the same, ResolutionChanged is not
    // raised.
    OstGm::LiveTune()->QualitySettingsApplied.Raise(10);
    EXPECT_EQ(applied, (std::vector<std::pair<int, int>>{initial}));
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(log.Contains("[ApplyQualitySettings]: QualitySetting: 10Multiplier: 1"));

    OstGm::LiveTune()->QualitySettingsApplied.Raise(1);
    EXPECT_TRUE(log.Contains("[ApplyQualitySettings]: QualitySetting: 1Multiplier: 0.5"));
    // Setting 1 has the multiplier 0.5, so 1080 by 1920 would become 540 by 960. An odd side ends
    // on a half, which goes to the even neighbour: 1081 gives 540.5 and so 540.
    const std::pair<int, int> halved{NumberText::RoundToEven(initial.first * 0.5f),
                                     NumberText::RoundToEven(initial.second * 0.5f)};
    EXPECT_EQ(applied.back(), halved);
    // Halving leaves a size as it was only at 0 by 0, and then no change event is expected.
    const std::vector<std::pair<int, int>> expectedChanges =
        halved == initial ? std::vector<std::pair<int, int>>() : std::vector{halved};
    EXPECT_EQ(changed, expectedChanges);
}
