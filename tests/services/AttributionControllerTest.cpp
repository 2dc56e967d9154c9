/*
 * Checks the controller that connects the game to the attribution SDK, from the order of its
 * start-up calls to the storing of conversion data and the reporting of events. A recording SDK is
 * installed before the controller exists and keeps each call and event for comparison. Load builds
 * the scene and runs one frame; after that the tests call the controller's callbacks themselves,
 * as the SDK or the consent dialog would. Two tests at the end need no scene and cover key masking
 * and where the developer key comes from.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "platform/AppInfo.h"
#include "platform/DesktopAttributionSdk.h"
#include "platform/Preferences.h"
#include "platform/RecordingAttributionSdk.h"
#include "platform/ScopedEnvironment.h"
#include "services/DeviceUtility.h"
#include "services/GameSetup.h"
#include "services/OstGMAppsFlyerController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmController.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::AttributionSdk;
using platform::RecordingAttributionSdk;
using Event = RecordingAttributionSdk::Event;
using Json = nlohmann::json;

namespace {

// A 22-character key with a distinctive text, so that searching the log for it cannot match by
// accident.
constexpr const char* kDevKey = "Dk7Q2mZr9XbV4nLp8TsW3y";

struct AttributionControllerTest : ::testing::Test {
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        auto installed = std::make_unique<RecordingAttributionSdk>();
        // The raw pointer is taken before the move, because AttributionSdk owns the object
        // afterwards. It is good until the next Install, which TearDown makes.
        sdk = installed.get();
        AttributionSdk::Install(std::move(installed));
    }
    void TearDown() override {
        // The installed SDK, the application info and the debug switch are shared by the whole
        // process, so they are put back for the next test.
        AttributionSdk::Install(nullptr);
        platform::AppInfo::ResetToDefaults();
        OstLog::IsDebugModeOn = false;
    }

    // The controller in the scene, started; with a server address the game-manager host as well.
    OstGMAppsFlyerController& Load(std::optional<std::string> hostBaseUrl = std::nullopt) {
        OstGMAppsFlyerController* controller = nullptr;
        app.GetEngine().LoadScene([&](engine::Scene& scene) {
            // Only std::nullopt leaves the host out. Load("") still creates it, with an empty
            // BaseUrl.
            if (hostBaseUrl) {
                GameSetup setup;
                setup.GameId = 77;
                setup.SecretKey = "test-secret";
                setup.BaseUrl = *hostBaseUrl;
                scene.CreateObject("OstGmController").AddComponent<OstGmController>().SetSceneValues(setup);
            }
            controller =
                &scene.CreateObject("OstGMAppsFlyerController").AddComponent<OstGMAppsFlyerController>();
            // The key must be set before the controller starts, since starting passes it on to
            // InitSdk.
            controller->DevToken = kDevKey;
        });
        app.Step();
        return *controller;
    }

    test::LogCapture log;
    engine::HeadlessApp app;
    RecordingAttributionSdk* sdk = nullptr;
};

}  // namespace

TEST_F(AttributionControllerTest, StartsTheSdkWithTheApplicationsIdentity) {
    OstGMAppsFlyerController& controller = Load();
    // The whole list is compared, so order and number of calls both count: the user id and the
    // Android id setting come before InitSdk, and StartSdk comes last.
    EXPECT_EQ(sdk->calls, (std::vector<std::string>{"SetIsDebug", "StartAdRevenue", "SetCustomerUserId",
                                                    "SetCollectAndroidId", "InitSdk", "StartSdk"}));
    // Debug mode of the game's own log is on in this fixture, yet the SDK's debug flag stays
    // false.
    EXPECT_EQ(sdk->isDebug, false);
    EXPECT_EQ(sdk->customerUserId, DeviceUtility::GetDeviceUniqueId());
    EXPECT_EQ(sdk->collectAndroidId, true);
    // An assertion rather than an expectation, because the lines below dereference init.
    ASSERT_TRUE(sdk->init);
    EXPECT_EQ(sdk->init->devKey, kDevKey);
    EXPECT_EQ(sdk->init->appId, platform::AppInfo::Identifier());
    // The controller registers itself as listener, which is how conversion data gets back to it.
    EXPECT_EQ(sdk->init->listener, &controller);
    EXPECT_TRUE(log.Contains("Device ID: " + DeviceUtility::GetDeviceUniqueId()));
    EXPECT_FALSE(log.Contains(kDevKey)) << "the developer key is never logged";
}

TEST_F(AttributionControllerTest, WithoutAnApplicationIdentifierTheSdkStartsUninitialised) {
    // Has to happen before Load, because the identifier is read while the controller starts.
    platform::AppInfo::SetIdentifier("");
    Load();
    EXPECT_FALSE(sdk->init);
    // An empty optional means the call was never made. Without an identifier both
    // SetCollectAndroidId and InitSdk are left out, but StartSdk still runs once.
    EXPECT_FALSE(sdk->collectAndroidId);
    EXPECT_EQ(sdk->starts, 1);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "cannot be initialized without an application identifier"));
}

TEST_F(AttributionControllerTest, ConversionDataIsStoredFilteredOnTheFirstLaunchOnly) {
    // stored without a value means that the key must be absent afterwards. deeplinkFound is what
    // DeeplinkCheckCompleted passes on, deeplinkSession what the controller answers when asked
    // later.
    struct Case {
        const char* name;
        Json data;
        std::optional<Json> stored;
        bool deeplinkFound;
        bool deeplinkSession;
    };
    // Storing drops is_first_launch, click_time and install_time, and adds the SDK's install id
    // unless the data brings its own. Across the rows, deeplinkFound is true where af_status is
    // present, and deeplinkSession is false just where the status is Organic. The last row has no
    // status, so it gives false and true.
    const std::vector<Case> cases{
        {"first launch",
         {{"is_first_launch", true},
          {"af_status", "Non-organic"},
          {"media_source", "net"},
          {"click_time", "x"},
          {"install_time", "y"}},
         Json{{"af_status", "Non-organic"}, {"media_source", "net"}, {"appsFlyerId", "recorded-install-id"}},
         true,
         true},
        {"own install id kept",
         {{"is_first_launch", true}, {"af_status", "Organic"}, {"appsFlyerId", "own-id"}},
         Json{{"af_status", "Organic"}, {"appsFlyerId", "own-id"}},
         true,
         false},
        {"later launch", {{"is_first_launch", false}, {"af_status", "Organic"}}, std::nullopt, true, false},
        {"no first-launch flag or status", {{"media_source", "net"}}, std::nullopt, false, true},
    };
    OstGMAppsFlyerController& controller = Load();
    std::vector<bool> found;
    // Declared after found, so the subscription ends before the vector it writes to is destroyed.
    engine::Subscription checked{controller.DeeplinkCheckCompleted,
                                 [&found](bool value) { found.push_back(value); }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One controller serves all rows, so the stored data and the recorded events of the row
        // before must go first.
        platform::Preferences::DeleteKey(OstGmConfig::kConversionDataKey);
        found.clear();
        controller.onConversionDataSuccess(c.data.dump());
        const std::string stored = platform::Preferences::GetString(OstGmConfig::kConversionDataKey);
        if (c.stored) {
            EXPECT_EQ(Json::parse(stored), *c.stored);
        } else {
            // HasKey is asked because an empty text from GetString would not tell a missing key
            // from a stored empty value.
            EXPECT_FALSE(platform::Preferences::HasKey(OstGmConfig::kConversionDataKey));
        }
        // Comparing whole vectors also proves that the event is raised exactly once for each
        // answer.
        EXPECT_EQ(found, std::vector<bool>{c.deeplinkFound});
        EXPECT_TRUE(controller.IsDeeplinkCheckCompleted());
        EXPECT_EQ(controller.IsDeeplinkSession(), c.deeplinkSession);
    }
}

TEST_F(AttributionControllerTest, UnreadableConversionDataKeepsWhatWasStored) {
    platform::Preferences::SetString(OstGmConfig::kConversionDataKey, R"({"af_status":"Organic"})");
    OstGMAppsFlyerController& controller = Load();
    controller.onConversionDataSuccess("not json");
    // This text parses, but as an array. It must be turned away like the broken one, without
    // touching the stored value or completing the deeplink check.
    controller.onConversionDataSuccess("[1, 2]");
    EXPECT_EQ(platform::Preferences::GetString(OstGmConfig::kConversionDataKey),
              R"({"af_status":"Organic"})");
    EXPECT_FALSE(controller.IsDeeplinkCheckCompleted());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Conversion data is not a JSON object"));
}

TEST_F(AttributionControllerTest, TheFirstSessionIsReportedOnceTheHostIsInitialised) {
    Load("");
    app.RunFor(1.0);
    // The complete event list is compared after a second of frames, so a repeated report would
    // fail too. No conversion data is delivered in this test, and the source goes out as Organic.
    const std::vector<Event> firstSession{
        Event{"FirstSession", AttributionSdk::Values{{"Source", "Organic"}}}};
    EXPECT_EQ(sdk->events, firstSession);
    EXPECT_TRUE(log.Contains("First session report sent!"));
}

TEST_F(AttributionControllerTest, ConsentDecisionsAreReportedWithTheAbTestOnceLoggedIn) {
    test::GameManagerServer server;
    OstGMAppsFlyerController& controller = Load(server.BaseUrl());
    // Both decisions arrive before the wait for initialisation, and neither may be lost. The three
    // arguments come back as AtStart, IsInitial and Count.
    controller.OnIDFANativeUiAuthorizationInitiated(true, false, 2);
    // This call carries only the status. AtStart, IsInitial and Count of the second event
    // therefore have to be remembered from the call before.
    controller.OnAuthorizationStatusChanged(IDFAAuthorizationStatus::Authorized);
    EXPECT_TRUE(test::StepUntil(app, [] { return OstGm::IsInitialized(); }));
    app.Step(3);

    std::vector<Event> overlays;
    for (const Event& event : sdk->events) {
        // Other events may be recorded in the same run, so only the consent ones are compared.
        if (event.name == "ATTNativeOverlay") overlays.push_back(event);
    }
    // The two expected events differ only in Result; booleans are sent as the words True and
    // False.
    const auto overlay = [](const char* result) {
        return Event{"ATTNativeOverlay", AttributionSdk::Values{{"AbTestId", "7"},
                                                                {"AbTestGroup", "2"},
                                                                {"Result", result},
                                                                {"AtStart", "True"},
                                                                {"IsInitial", "False"},
                                                                {"Count", "2"}}};
    };
    EXPECT_EQ(overlays, (std::vector<Event>{overlay("Initiated"), overlay("Authorized")}));
    EXPECT_TRUE(
        log.Contains("ATTNativeOverlay event Reported!\nAbTestId: 7\nAbTestGroup: 2\nResult: Authorized"));
}

TEST(DesktopAttributionSdkTest, TheDeveloperKeyIsMaskedInTheLog) {
    // The last 4 of 22 characters stay readable behind 18 stars. A key of 5 characters is hidden
    // completely, and an empty one is shown as "(none)".
    EXPECT_EQ(platform::DesktopAttributionSdk::MaskKey(kDevKey), "******************sW3y");
    EXPECT_EQ(platform::DesktopAttributionSdk::MaskKey("short"), "*****");
    EXPECT_EQ(platform::DesktopAttributionSdk::MaskKey(""), "(none)");
    test::LogCapture log;
    platform::DesktopAttributionSdk().InitSdk(kDevKey, "com.example.game", nullptr);
    EXPECT_TRUE(log.Contains("com.example.game"));
    EXPECT_FALSE(log.Contains(kDevKey));
}

TEST(AttributionDevKeyTest, ComesFromTheSetupFileOrTheEnvironment) {
    EXPECT_EQ(GameSetup::Parse("{}").AttributionDevKey, "") << "none built in";
    // Parse looks only at the text. The variable takes effect when ApplyEnvironment is called, and
    // then replaces the file's key.
    GameSetup setup = GameSetup::Parse(R"({"attributionDevKey": "fromFile"})");
    EXPECT_EQ(setup.AttributionDevKey, "fromFile");
    const test::ScopedEnvironment variable{GameSetup::kAttributionDevKeyVariable, "fromEnvironment"};
    setup.ApplyEnvironment();
    EXPECT_EQ(setup.AttributionDevKey, "fromEnvironment");
    // A number is refused rather than converted to text.
    EXPECT_THROW(GameSetup::Parse(R"({"attributionDevKey": 5})"), std::invalid_argument);
}
