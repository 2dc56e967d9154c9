/*
 * Drives the rate-us prompt from a game over down to the review service, with a loopback server
 * giving the login and settings and a recording service in place of the store. The fixture
 * installs the recorder before it initialises the controller, and tests answer queued requests by
 * hand while stepping the app, so a flow advances at points the test picks. Whether a prompt began
 * is read from the log. The last test leaves the controller aside and checks the desktop review
 * service against a hooked URL opener.
 */
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoroutineController.h"
#include "engine/HeadlessApp.h"
#include "platform/DesktopReviewService.h"
#include "platform/RecordingReviewService.h"
#include "platform/ScopedEnvironment.h"
#include "platform/UrlOpener.h"
#include "services/OstGm.h"
#include "services/OstGmController.h"
#include "services/OstRateUsController.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::ReviewErrorCode;
using platform::ReviewInfo;
using Json = nlohmann::json;

namespace {

// The loopback server's own port answers the ping.
std::string PingTargetOf(const std::string& baseUrl) {
    const size_t portStart = baseUrl.rfind(':') + 1;
    return "127.0.0.1:" + baseUrl.substr(portStart, baseUrl.find('/', portStart) - portStart);
}

struct RateUsControllerTest : ::testing::Test {
    void SetUp() override {
        // The flag is static, so TearDown has to put it back or it would carry over into later
        // tests.
        OstLog::IsDebugModeOn = true;
        auto service = std::make_unique<platform::RecordingReviewService>();
        // Taken before the move, because service gives the recorder up on the next line; review
        // does not own it.
        review = service.get();
        platform::ReviewService::Install(std::move(service));
        OstRateUsController::Initialize();
    }
    void TearDown() override {
        // Takes the recorder out again; review must not be used after this.
        platform::ReviewService::Install(nullptr);
        OstLog::IsDebugModeOn = false;
    }

    // Remote settings arrive once a run, with the login.
    void LogIn(const Json& settings = Json::object()) {
        test::LoginAnswer answer;
        answer.settings = settings;
        // Scripted before the scene loads, because the login request comes from the component
        // created there.
        server.ScriptInitialize(answer);
        GameSetup setup;
        setup.GameId = 77;
        setup.SecretKey = "test-secret";
        setup.BaseUrl = server.BaseUrl();
        app.GetEngine().LoadScene([&](engine::Scene& scene) {
            scene.CreateObject("OstGmController").AddComponent<OstGmController>().SetSceneValues(setup);
        });
        // A fatal failure leaves LogIn but not the calling test, which runs on and may then report
        // further failures.
        ASSERT_TRUE(test::StepUntil(app, [] { return OstGm::IsInitialized(); }));
        app.Step(3);
    }
    size_t Count(std::string_view fragment) const {
        // Counts entries rather than occurrences: an entry that holds the fragment twice still
        // adds one.
        size_t count = 0;
        for (const engine::LogEntry& entry : log.Entries())
            count += entry.text.find(fragment) != std::string::npos;
        return count;
    }
    // One game over that asks for the prompt; true when the review flow was started. Answers the
    // review service with an error so the next prompt starts afresh.
    bool Try() {
        // Comparing two counts avoids clearing the log, so a test can still check lines from
        // earlier tries afterwards.
        const size_t before = Count("Initiate Rate Us Android");
        OstRateUsController::ShowRateUs();
        // This also passes when no ping was started, as when logged out, since it asks just that
        // none is running.
        EXPECT_TRUE(
            app.RunUntil([] { return !CoroutineController::IsCoroutineRunning("PingRoutine"); }, 1.0));
        app.RunFor(0.1);
        // The loop ends because AnswerInfo takes the answered request out of infoRequests.
        while (!review->infoRequests.empty())
            review->AnswerInfo(std::nullopt, ReviewErrorCode::ServiceUnavailable);
        app.RunFor(0.1);
        return Count("Initiate Rate Us Android") > before;
    }

    test::LogCapture log;
    test::GameManagerServer server;
    // Has to stay below server, whose URL its initialiser reads, and above app, so that the
    // variable is set while the app is built. Members are built in declaration order.
    test::ScopedEnvironment pingTarget{"RINGBALLS_PING_TARGET", PingTargetOf(server.BaseUrl()).c_str()};
    engine::HeadlessApp app;
    platform::RecordingReviewService* review = nullptr;
};

}  // namespace

struct RateUsCase {
    int threshold;
    int interval;
    int tries;
    // The game overs, counted from 1 up to tries, at which the review flow should start.
    std::vector<int> prompted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RateUsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RateUsCase& c, std::ostream* out) {
    *out << "threshold " << c.threshold << ", interval " << c.interval;
}

// WithParamInterface adds GetParam to the existing fixture; TestWithParam would bring in a second
// testing::Test base.
struct RateUsIntervalTest : RateUsControllerTest, ::testing::WithParamInterface<RateUsCase> {};

// With threshold 2 and interval 3 the first prompt comes at try 2. Counting then starts again from
// 0, so the next ones fall three tries apart, at 5, 8 and 11.
TEST_P(RateUsIntervalTest, PromptsOnTheThresholdThenOnEveryMultipleOfTheInterval) {
    const RateUsCase& c = GetParam();
    LogIn({{"rateUsInitialThreshold", c.threshold}, {"rateUsInterval", c.interval}});
    std::vector<int> prompted;
    for (int gameOver = 1; gameOver <= c.tries; ++gameOver) {
        if (Try()) prompted.push_back(gameOver);
    }
    EXPECT_EQ(prompted, c.prompted);
}

// Zero and negative settings differ. Threshold 0 gives no prompt in twelve tries, while -1 gives
// the same tries as 1. Interval 0 leaves just the first prompt at try 2, while -1 prompts on each
// try from 2 on, as 1 does.
INSTANTIATE_TEST_SUITE_P(Intervals, RateUsIntervalTest,
                         ::testing::Values(RateUsCase{2, 3, 12, {2, 5, 8, 11}},  // the defaults
                                           RateUsCase{1, 3, 12, {1, 4, 7, 10}}, RateUsCase{0, 3, 12, {}},
                                           RateUsCase{-1, 3, 12, {1, 4, 7, 10}}, RateUsCase{2, 0, 12, {2}},
                                           RateUsCase{2, -1, 6, {2, 3, 4, 5, 6}},
                                           RateUsCase{2, 1, 6, {2, 3, 4, 5, 6}}));

TEST_F(RateUsControllerTest, TriesCountWhileLoggedOutOrSwitchedOffButNeverPrompt) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Try()) << "not logged in";
    EXPECT_EQ(OstRateUsController::RateUsTotalTryCount(), 3);

    LogIn({{"rateUsEnabled", false}});
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Try()) << "switched off";
    // Tries from before the login are kept, 3 + 3 = 6. That is past the default threshold of 2,
    // yet the initial stage stays open and no ping is sent.
    EXPECT_EQ(OstRateUsController::RateUsTotalTryCount(), 6);
    EXPECT_FALSE(OstRateUsController::RateUsInitialShown());
    EXPECT_EQ(Count("Ping started"), 0u);
}

TEST_F(RateUsControllerTest, AFailedPingAtTheThresholdStillEndsTheInitialStage) {
    LogIn();
    // Made after the login, so the ping has no target for the rest of this test.
    const test::ScopedEnvironment noTarget{"RINGBALLS_PING_TARGET", nullptr};
    EXPECT_FALSE(Try());
    // The second try reaches the default threshold of 2 and pings; the first one just counts.
    EXPECT_FALSE(Try());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[OstRateUsController] : Ping not successful"));
    EXPECT_TRUE(OstRateUsController::RateUsInitialShown());
    // The count is back at 0 although no prompt appeared: reaching the threshold closes the
    // initial stage, whatever the ping gives.
    EXPECT_EQ(OstRateUsController::RateUsTotalTryCount(), 0);
    EXPECT_FALSE(OstRateUsController::RateUsShown());
    EXPECT_TRUE(review->infoRequests.empty());
}

TEST_F(RateUsControllerTest, TheReviewFlowRunsWithTheInformationTheStoreGave) {
    // Called directly, which skips the login, the try count and the ping.
    OstRateUsController::InitiateRateUs();
    // The prompt counts as shown as soon as the flow is initiated, before the store has answered
    // anything.
    EXPECT_TRUE(OstRateUsController::RateUsShown());
    EXPECT_EQ(OstRateUsController::RateUsSuccessfulShownCount(), 1);
    ASSERT_TRUE(app.RunUntil([this] { return !review->infoRequests.empty(); }, 1.0));
    review->AnswerInfo(ReviewInfo{"flow-1"});
    ASSERT_TRUE(app.RunUntil([this] { return !review->flowRequests.empty(); }, 1.0));
    ASSERT_EQ(review->launchedFlows.size(), 1u);
    EXPECT_EQ(review->launchedFlows[0].id, "flow-1");
    EXPECT_TRUE(log.Contains("Request Info Finished. Is PlayReviewInfo null ? False"));
    review->AnswerFlow();
    app.RunFor(0.1);
    EXPECT_TRUE(log.Contains("[OstRateUsController] [LaunchReviewFlow]: Finished"));
    EXPECT_FALSE(log.Contains(LogChannel::Warning, "[OstRateUsController] [RequestReviewInfo]: Error"));
    EXPECT_FALSE(log.Contains(LogChannel::Warning, "Launch Review Flow Error"));
}

TEST_F(RateUsControllerTest, ReviewServiceErrorsAreLoggedAndEndTheFlow) {
    struct Case {
        const char* name;
        std::optional<ReviewInfo> info;
        ReviewErrorCode infoError;
        ReviewErrorCode flowError;
        std::vector<std::string> warnings;
        // Also tells whether info arrived: a nonzero value selects "False" in the expected log
        // line below.
        size_t launches;
    };
    // The first two cases differ in the error code alone. A real error is logged by name and then
    // in general; NoError without info gives just the general warning.
    const std::vector<Case> cases{
        {"info error",
         std::nullopt,
         ReviewErrorCode::ServiceUnavailable,
         ReviewErrorCode::NoError,
         {"[RequestReviewInfo]: Request Review Info Error: ServiceUnavailable", "[RequestReviewInfo]: Error"},
         0},
        {"no info",
         std::nullopt,
         ReviewErrorCode::NoError,
         ReviewErrorCode::NoError,
         {"[RequestReviewInfo]: Error"},
         0},
        {"flow error",
         ReviewInfo{"flow"},
         ReviewErrorCode::NoError,
         ReviewErrorCode::NotInstalledFromStore,
         {"[LaunchReviewFlow]: Launch Review Flow Error: NotInstalledFromStore"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log and one recorder. Without the clearing, the general warning of
        // the first case would satisfy the second, and launches would add up.
        log.Clear();
        review->launchedFlows.clear();
        OstRateUsController::InitiateRateUs();
        ASSERT_TRUE(app.RunUntil([this] { return !review->infoRequests.empty(); }, 1.0));
        review->AnswerInfo(c.info, c.infoError);
        app.RunFor(0.1);
        // No flow is pending in the first two cases, so there is nothing to answer.
        if (!review->flowRequests.empty()) review->AnswerFlow(c.flowError);
        app.RunFor(0.1);
        EXPECT_EQ(review->launchedFlows.size(), c.launches);
        EXPECT_TRUE(log.Contains(std::string("Request Info Finished. Is PlayReviewInfo null ? ") +
                                 (c.launches ? "False" : "True")));
        for (const std::string& warning : c.warnings) EXPECT_TRUE(log.Contains(LogChannel::Warning, warning));
    }
}

TEST(DesktopReviewServiceTest, OpensTheStorePageWhenThereIsOne) {
    std::vector<std::string> opened;
    // The hook is global and refers to the local vector, so it is removed at the end of the test.
    platform::UrlOpener::SetHook([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The empty URL stands for having no store page: the flow must still end with NoError, but
    // nothing is opened, so two rounds leave one entry in opened.
    for (const std::string& url : {std::string("https://store.example/app/1"), std::string()}) {
        platform::DesktopReviewService service([url] { return url; });
        std::optional<ReviewInfo> info;
        service.RequestReviewInfo(
            [&info](std::optional<ReviewInfo> answer, ReviewErrorCode) { info = answer; });
        // No app is stepped here, so both callbacks have to run before their calls return.
        ASSERT_TRUE(info);
        // Starts empty, so the comparison below also fails when the callback does not run.
        std::optional<ReviewErrorCode> error;
        service.LaunchReviewFlow(*info, [&error](ReviewErrorCode answer) { error = answer; });
        EXPECT_EQ(error, ReviewErrorCode::NoError);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app/1"});
    platform::UrlOpener::SetHook({});
}
