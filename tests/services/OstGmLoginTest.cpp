/*
 * Runs the login of OstGm against a local test server and checks the status sequence, the form
 * sent, the retries and what is kept from the answer. A test scripts the server's answer where it
 * needs a special one, forces a connection level, starts the login and then steps the headless app
 * until a status appears. OstGm is used through static calls, so the fixture sets its address,
 * settings and status listener again before each test. Statuses are recorded as they are raised,
 * which also catches those too short-lived to be seen between two steps.
 */
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/DateTimeExtensions.h"
#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "platform/AppInfo.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "platform/UrlOpener.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "services/OstRemoteSettingsProvider.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::Reachability;
using platform::ReachabilityLevel;
using Status = OstGm::InitializationStatus;

namespace {

constexpr int GameId = 77;

class OstGmLogin : public ::testing::Test {
protected:
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        statusChanges = std::make_shared<std::vector<Status>>();
        // The callback holds its own shared pointer to the list, so the list lives as long as the
        // subscription does, whatever order the members are destroyed in.
        _statusChanged = engine::Subscription(OstGm::StatusChanged,
                                              [changes = statusChanges](Status s) { changes->push_back(s); });
        // The object is gone at the end of this line, yet its settings must stay: a later test
        // reads "local-store-id" back through the static GameSettings. The local true for legacy
        // marketing is there to be overruled, or kept, by the server's answer.
        OstGm gm{OstGmGameSettings("local-store-id", true, false, false)};
    }

    // The level is forced before the controller is initialized, so the controller never starts
    // from the real network state of the machine.
    void Connect(ReachabilityLevel level = ReachabilityLevel::ViaLocalAreaNetwork) {
        Reachability::Force(level);
        InternetConnectionController::Initialize();
    }
    void Login(int gameId = GameId) { OstGm::Initialize(std::make_unique<OstGmConfig>(gameId, "s3cret")); }
    // Counts login attempts as the server saw them, so a retry shows up as a second request.
    size_t LoginRequests() const { return server.Requests("initialize").size(); }
    // Nothing moves unless the app is stepped, so waiting means stepping. The result is false if
    // the status never came in time, which is why callers wrap it in ASSERT_TRUE before reading
    // anything the login fills in.
    bool WaitForStatus(Status status) {
        return test::StepUntil(app, [status] { return OstGm::Status() == status; });
    }

    engine::HeadlessApp app;
    test::GameManagerServer server;
    test::LogCapture log;
    std::shared_ptr<std::vector<Status>> statusChanges;

private:
    engine::Subscription _statusChanged;
};

TEST_F(OstGmLogin, AGoodAnswerLogsInAndKeepsWhatItCarries) {
    Connect();
    int earlyCalls = 0;
    OstGm::DoAfterInitialized(
        [&earlyCalls](const nlohmann::json& parameters, const OstGmGameSettings& settings) {
            ++earlyCalls;
            // Subscribers run inside the raising: logged in, while the status still reads Initializing.
            EXPECT_TRUE(OstGm::IsInitialized());
            EXPECT_EQ(OstGm::Status(), Status::Initializing);
            EXPECT_EQ(parameters.at("countryCode"), "GB");
            EXPECT_TRUE(settings.LeaderboardEnabled());
        });

    Login();
    ASSERT_TRUE(WaitForStatus(Status::Initialized));

    EXPECT_EQ(earlyCalls, 1);
    // The exact list also proves that no status was raised twice and that no retry took place.
    EXPECT_EQ(*statusChanges, (std::vector{Status::Initializing, Status::Initialized}));
    EXPECT_EQ(OstGm::PlayerId(), 4242);
    EXPECT_EQ(OstGm::Config()->AbTestId, 7);
    EXPECT_EQ(OstGm::Config()->AbTestGroup, 2);
    EXPECT_EQ(OstGm::GameSettings().AppStoreId(), "1234567890");
    // The server's flags always win: its false replaces the local true.
    EXPECT_FALSE(OstGm::GameSettings().LegacyMarketingEnabled());
    // LoginAnswer's default fields are what the server sends in this test, so the expected time is
    // taken from there instead of being written out again.
    const DateTime serverTime =
        DateTimeExtensions::FromUnixTimestamp(std::int64_t{test::LoginAnswer{}.serverTime});
    EXPECT_EQ(OstGm::ServerTime(), serverTime);
    // ServerTimeNow goes on from the server's time as the clock runs. It may therefore be ahead of
    // the login's value but not behind it, and a minute leaves room for a slow machine.
    const auto drift = OstGm::ServerTimeNow() - serverTime;
    EXPECT_GE(drift, TimeSpan{0});
    EXPECT_LT(drift, std::chrono::seconds(60));
    EXPECT_TRUE(log.Contains(
        LogChannel::Warning,
        "[DEBUG] [OstGm] [InitializeRoutine]: Initialization to GM server completed! PlayerId: 4242"));

    // Once logged in, a new callback runs inside the call itself: the count is 1 without a step in
    // between.
    int lateCalls = 0;
    OstGm::DoAfterInitialized([&lateCalls] { ++lateCalls; });
    EXPECT_EQ(lateCalls, 1);
    // A second start must not swap the config. The secret stays "s3cret", not "other".
    OstGm::Initialize(std::make_unique<OstGmConfig>(GameId, "other"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[OstGm] [Initialize]: Already initialized!"));
    EXPECT_EQ(OstGm::Config()->SecretKey, "s3cret");
}

TEST_F(OstGmLogin, TheRequestCarriesTheLoginFieldsInOrderWithoutAdvertiserIdOrExpect) {
    Connect();
    Login();
    ASSERT_TRUE(WaitForStatus(Status::Initialized));

    const auto requests = server.Requests("initialize");
    ASSERT_EQ(requests.size(), 1u);
    // The form is a list of pairs in the order received, so comparing the names checks both the
    // set of fields and their order. The indexes used below rest on it: 1 is secretKey, 3 is
    // platform, 7 is lang.
    std::vector<std::string> names;
    for (const auto& [name, value] : requests[0].form) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"clientApiVersion", "secretKey", "gameId", "platform",
                                               "environment", "deviceId", "userAge", "lang", "deviceModel",
                                               "deviceOs", "clientVersion"}));
    const auto& form = requests[0].form;
    const OstGmConfig& config = *OstGm::Config();
    EXPECT_EQ(form[1].second, "s3cret");
    EXPECT_EQ(form[2].second, "77");
    EXPECT_EQ(form[3].second, "2");  // the desktop follows Android
    EXPECT_EQ(form[4].second, "3");
    EXPECT_EQ(form[5].second, config.DeviceId);
    EXPECT_EQ(form[6].second, "0");
    EXPECT_EQ(form[7].second, config.Language);
    EXPECT_FALSE(requests[0].Header("Expect"));
    // The secret has to reach the server, as checked above, but must stay out of the log even with
    // debug mode on.
    EXPECT_FALSE(log.Contains("s3cret"));
}

// A player id of 0 (or none) is a failed login here, retried like any other failure; it replaces
// the design's own case, where such an answer raised Initialized while IsInitialized stayed false.
struct FailureCase {
    const char* name;
    test::ScriptedAnswer answer;
};

// GoogleTest finds this overload by argument type and shows the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class OstGmLoginFailure : public OstGmLogin, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OstGmLoginFailure, FailsWithoutInitializingAndRetriesAfterTenSecondsOfRealTime) {
    Connect();
    int initializedCalls = 0;
    // Registered before the first attempt, this callback has to survive the failure and then run
    // once, for the login that succeeds.
    OstGm::DoAfterInitialized([&initializedCalls] { ++initializedCalls; });
    server.Answer("initialize", GetParam().answer);

    Login();
    ASSERT_TRUE(WaitForStatus(Status::Failed));
    EXPECT_FALSE(OstGm::IsInitialized());
    EXPECT_EQ(OstGm::PlayerId(), 0);
    EXPECT_EQ(initializedCalls, 0);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Initialization FAILED!\nresponseCode: "));

    // The good answer is put in place during the retry delay, so the second attempt is the one to
    // get it. After 9.9 seconds there is still one request; 0.2 more makes 10.1, past the
    // ten-second delay, and the second one leaves.
    server.ScriptInitialize(test::InitializeScript::Good);
    app.RunFor(9.9);
    EXPECT_EQ(LoginRequests(), 1u);
    app.RunFor(0.2);
    ASSERT_TRUE(WaitForStatus(Status::Initialized));
    EXPECT_EQ(LoginRequests(), 2u);
    EXPECT_EQ(initializedCalls, 1);
    // The retry raises Initializing again and then RetryingToSolveConnectionProblems, so a
    // listener sees both before Initialized.
    EXPECT_EQ(*statusChanges, (std::vector{Status::Initializing, Status::Failed, Status::Initializing,
                                           Status::RetryingToSolveConnectionProblems, Status::Initialized}));
}

// Lets the cases below write an answer as braced pairs: {{"ServerReturnCode", 0}} becomes the text
// {"ServerReturnCode":0}.
std::string Body(const nlohmann::json& json) {
    return json.dump();
}

// Each case breaks one thing and leaves the rest in order where it can. ReturnCodeNotZero, for
// example, carries the usable player id 5, so only the return code can make it fail. The names
// become part of the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, OstGmLoginFailure,
    ::testing::Values(
        FailureCase{"HttpError", {500, "internal error"}},
        FailureCase{"ReturnCodeNotZero", {200, Body({{"ServerReturnCode", 1}, {"playerId", 5}})}},
        FailureCase{"MalformedJson", {200, "{\"ServerReturnCode\":0,"}},
        FailureCase{"MissingFields", {200, Body({{"ServerReturnCode", 0}})}},
        FailureCase{"PlayerIdZero", {200, test::LoginAnswer{.playerId = 0}.ToJson().dump()}},
        FailureCase{"PlayerIdNotANumber", {200, Body({{"ServerReturnCode", 0}, {"playerId", "x1"}})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OstGmLogin, AFailedAnswerIsLoggedAsItsStartAndItsLength) {
    Connect();
    server.Answer("initialize", {500, std::string(100'000, 'x')});
    Login();
    ASSERT_TRUE(WaitForStatus(Status::Failed));
    // Of the 100000 bytes only the first 512 are logged, followed by the full length. The limit of
    // 2000 on each entry then makes sure the whole body doesn't slip in through another message.
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "text: " + std::string(512, 'x') + "... (100000 bytes)"));
    for (const engine::LogEntry& entry : log.Entries()) EXPECT_LT(entry.text.size(), 2000u);
}

TEST_F(OstGmLogin, AnAnswerPastTheTimeOutFailsTheAttempt) {
    Connect();
    server.ScriptInitialize(test::InitializeScript::Slow);
    const auto started = std::chrono::steady_clock::now();

    Login();
    // The limit of 9.0 seconds lies above the 8.0 checked below, so an attempt that fails a little
    // late is reported with its measured time and not just as a wait that ran out.
    ASSERT_TRUE(test::StepUntil(
        app, [] { return OstGm::Status() == Status::Failed; }, 9.0));

    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(waited, 4.5);
    EXPECT_LT(waited, 8.0);
    // No answer arrived in time, so the code in the message is 0 and not an HTTP status.
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Initialization FAILED!\nresponseCode: 0\nerror: "));
}

TEST_F(OstGmLogin, StartingOfflineWaitsForTheConnectionAndSendsOneFrameAfterIt) {
    Connect(ReachabilityLevel::NotReachable);

    Login();
    // Checked without a step in between: the waiting status is set inside Initialize itself.
    EXPECT_EQ(OstGm::Status(), Status::WaitingToConnectInternet);
    app.RunFor(3.0);
    EXPECT_EQ(LoginRequests(), 0u);

    Reachability::Force(ReachabilityLevel::ViaCarrierData);
    // The regained connection has to be noticed within 1.1 seconds. Carrier data is enough; a
    // local network isn't needed.
    ASSERT_TRUE(app.RunUntil([] { return OstGm::Status() == Status::Initializing; }, 1.1));
    ASSERT_TRUE(WaitForStatus(Status::Initialized));
    EXPECT_EQ(LoginRequests(), 1u);
    EXPECT_EQ(*statusChanges,
              (std::vector{Status::WaitingToConnectInternet, Status::Initializing, Status::Initialized}));
}

struct NotStartedCase {
    const char* name;
    int gameId;
    // When false, the test clears the server address that SetUp filled in, before the login
    // starts.
    bool hasServer;
    Status status;
};

void PrintTo(const NotStartedCase& c, std::ostream* os) {
    *os << c.name;
}

class OstGmLoginNotStarted : public OstGmLogin, public ::testing::WithParamInterface<NotStartedCase> {};

TEST_P(OstGmLoginNotStarted, SendsNothingAndNeverRetries) {
    const NotStartedCase& c = GetParam();
    if (!c.hasServer) OstGm::OstGmTrackerUrl.clear();
    Connect();

    Login(c.gameId);
    // Twenty-five seconds would hold two of the ten-second retry delays, so a retry wrongly
    // scheduled would have shown itself.
    app.RunFor(25.0);

    EXPECT_EQ(OstGm::Status(), c.status);
    // Without an endpoint name this covers every request the server received, not just logins.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(OstGm::IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(
    Setups, OstGmLoginNotStarted,
    // No valid game: a failed start, so the remote settings still serve the cache or the defaults.
    ::testing::Values(NotStartedCase{"GameIdZero", 0, true, Status::Failed},
                      // No server address: an offline build, which the remote settings see as waiting.
                      NotStartedCase{"NoServerAddress", GameId, false, Status::WaitingToConnectInternet}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OstGmLogin, GameIdZeroIsReported) {
    Connect();
    Login(0);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[OstGm] : Please change default gameId to a valid value!"));
}

TEST_F(OstGmLogin, OnAnIPhoneWithoutAdvertisingIdTheRequestLeavesAfterFiveSeconds) {
    platform::AppInfo::SetPlatform(platform::RuntimePlatform::IPhonePlayer);
    Connect();

    Login();
    // The login holds its request back on this platform: nothing has left after 4.9 seconds, and
    // it is sent by 5.1. The platform has to be set before Login for this wait to apply.
    app.RunFor(4.9);
    EXPECT_EQ(LoginRequests(), 0u);
    app.RunFor(0.2);
    ASSERT_TRUE(WaitForStatus(Status::Initialized));
    const auto form = server.Requests("initialize").at(0).form;
    EXPECT_EQ(form.at(3), (std::pair<std::string, std::string>{"platform", "1"}));
}

TEST_F(OstGmLogin, AnAnswerWithoutServerTimeOrAbTestKeepsTheDeviceClockAndTheAbFields) {
    Connect();
    server.Answer("initialize", {200, Body({{"ServerReturnCode", 0}, {"playerId", 9}})});

    Login();
    ASSERT_TRUE(WaitForStatus(Status::Initialized));

    // With no server time in the answer there is no offset at all, so the two clocks must be equal
    // and not just close.
    EXPECT_EQ(OstGm::ServerTimeNow(), DateTime::UtcNow());
    EXPECT_EQ(OstGm::Config()->AbTestId, 0);
    EXPECT_EQ(OstGm::Config()->AbTestGroup, 0);
    // Fields missing from the answer leave the local settings from SetUp as they were, the legacy
    // marketing flag included.
    EXPECT_EQ(OstGm::GameSettings().AppStoreId(), "local-store-id");
    EXPECT_TRUE(OstGm::GameSettings().LegacyMarketingEnabled());
}

TEST(OstGmStorePage, OpensTheAndroidStoreOnAndroidAndTheIosStoreElsewhere) {
    OstGm gm{OstGmGameSettings("12345", false, false, false)};
    std::vector<std::string> opened;
    platform::UrlOpener::SetHook([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The desktop opens the iOS page here, although the login request reports it with the same
    // platform value as Android.
    for (auto platform : {platform::RuntimePlatform::Android, platform::RuntimePlatform::IPhonePlayer,
                          platform::RuntimePlatform::Desktop}) {
        platform::AppInfo::SetPlatform(platform);
        OstGm::OpenStorePage();
    }
    // The hook refers to the local list, so it must be removed before the list goes out of scope.
    platform::UrlOpener::SetHook({});

    EXPECT_EQ(opened, (std::vector<std::string>{OstGm::AndroidStorePagePrefix + "12345",
                                                OstGm::IosStorePagePrefix + "12345",
                                                OstGm::IosStorePagePrefix + "12345"}));
}

// The remote settings take the answer's "settings"; an answer without a usable object must neither
// leave them waiting nor replace a good cached copy.
struct SettingsCase {
    const char* name;
    nlohmann::json answer;
    // Expected both as the stored text and as the source of the value the provider serves.
    const char* cacheAfter;
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr const char* CachedSettings = R"({"coins":3})";

class OstGmLoginSettings : public OstGmLogin, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(OstGmLoginSettings, TheRemoteSettingsAreReadyAfterTheLoginAndKeepAGoodCache) {
    const SettingsCase& c = GetParam();
    // The cache is filled before the provider is first asked for, so it is there whenever the
    // provider reads it.
    platform::Preferences::SetString("settings", CachedSettings);
    OstRemoteSettingsProvider& remoteSettings = OstGm::RemoteSettings();
    server.Answer("initialize", {200, c.answer.dump()});
    Connect();

    Login();
    ASSERT_TRUE(WaitForStatus(Status::Initialized));
    // The provider may become ready a little after the login status changes, so it gets up to one
    // second of its own.
    ASSERT_TRUE(app.RunUntil([&remoteSettings] { return remoteSettings.IsInitialized(); }, 1.0));

    EXPECT_EQ(platform::Preferences::GetString("settings"), c.cacheAfter);
    // The number is served as text: {"coins":8} gives "8". A result of "none" would mean the key
    // was not found.
    EXPECT_EQ(remoteSettings.GetString("coins", "none"),
              nlohmann::json::parse(c.cacheAfter).at("coins").dump());
}

// The settings travel as a string holding JSON, not as a nested object, so the answer stays valid
// even when that string is broken. With nullopt the key is left out altogether.
nlohmann::json AnswerWithSettings(std::optional<std::string> settings) {
    nlohmann::json answer{{"ServerReturnCode", 0}, {"playerId", 5}};
    if (settings) answer["settings"] = *settings;
    return answer;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OstGmLoginSettings,
    ::testing::Values(SettingsCase{"NewSettings", AnswerWithSettings(R"({"coins":8})"), R"({"coins":8})"},
                      SettingsCase{"NoSettings", AnswerWithSettings(std::nullopt), CachedSettings},
                      SettingsCase{"SettingsNotAnObject", AnswerWithSettings("[1,2]"), CachedSettings},
                      SettingsCase{"SettingsNotJson", AnswerWithSettings("{\"coins\":"), CachedSettings}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
