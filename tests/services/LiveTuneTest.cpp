/*
 * Runs the live tuner through whole sessions, with simulated frames in place of a real device and
 * a test server that answers the login and collects performance reports. The login delivers the
 * game settings and perhaps a quality setting. Without a usable value from the store or the
 * server, a quick measurement picks one, and played levels then refine it until the tuner
 * finalises a value, stores it and reports it. The tests read the outcome from the captured log,
 * the preferences, the recorded events and the server's requests.
 */
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/OstLog.h"
#include "engine/Application.h"
#include "engine/HeadlessApp.h"
#include "platform/Preferences.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "services/OstGmLiveTune.h"
#include "support/GameManagerServer.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using platform::Preferences;
using Source = OstGmLiveTune::LiveTuneSource;

namespace {

constexpr int GameId = 77;

struct Completion {
    int qualitySetting;
    int fps;
    Source source;
    bool operator==(const Completion&) const = default;
};

class LiveTuneTest : public ::testing::Test {
protected:
    // Both event hooks are in place before a test runs its first frame, so the tuner's early
    // values are recorded too. The gm object ends with this method, while the tests go on using
    // the tuner and the static functions of OstGm, so those have to outlast it.
    void SetUp() override {
        OstLog::IsDebugModeOn = true;
        OstGm::OstGmTrackerUrl = server.BaseUrl();
        OstGm gm{OstGmGameSettings("local-store-id", false, false, false)};
        tuner = OstGm::LiveTune();
        _applied =
            engine::Subscription(tuner->QualitySettingsApplied, [this](int q) { applied.push_back(q); });
        _completed = engine::Subscription(tuner->TuningCompleted, [this](int q, int fps, Source source) {
            completed.push_back({q, fps, source});
        });
    }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    // A login answer whose game settings switch live tuning on or off.
    static nlohmann::json Answer(bool liveTuneEnabled = true) {
        test::LoginAnswer answer;
        answer.gameSettings["liveTuneEnabled"] = liveTuneEnabled;
        return answer.ToJson();
    }
    // The answer and the forced connection are in place before StepUntil runs the frames of the
    // login. A failed ASSERT_TRUE ends only this helper, so the calling test still goes on to its
    // own checks.
    void LogInWith(const nlohmann::json& answer) {
        server.Answer("initialize", {200, answer.dump()});
        platform::Reachability::Force(platform::ReachabilityLevel::ViaLocalAreaNetwork);
        InternetConnectionController::Initialize();
        OstGm::Initialize(std::make_unique<OstGmConfig>(GameId, "s3cret"));
        ASSERT_TRUE(test::StepUntil(app, [] { return OstGm::IsInitialized(); }));
    }
    // The quality setting sits at the top level of the answer, beside the game settings and not
    // among them. Without an argument the field is left out.
    void LogIn(std::optional<int> serverQualitySetting = std::nullopt) {
        nlohmann::json answer = Answer();
        if (serverQualitySetting) answer["qualitySetting"] = *serverQualitySetting;
        LogInWith(answer);
    }

    // Frames of 1 / fps seconds each.
    void RunAtFps(double fps, double seconds) {
        // Rounding up keeps a fractional count from cutting the run short; 4 seconds at 30.5
        // frames per second make 122 frames. The clock moves before the frame, so the frame sees
        // its own length.
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * fps)); ++frame) {
            app.GetClock().Advance(1.0 / fps);
            app.GetEngine().Frame();
        }
    }
    // Long enough for the two-second measurement after the login.
    void QuickTuneAt(double fps) { RunAtFps(fps, 4.0); }
    // A level: the snapshot from its first throw, played on until it ends.
    void PlayLevelAt(double fps) {
        // ApplyResult comes after ten seconds of play because it needs a finished snapshot; two
        // seconds are too few.
        tuner->TakeSnapshot(5, false);
        RunAtFps(fps, 10.0);
        tuner->ApplyResult();
    }
    std::vector<test::ReceivedRequest> WaitForReports(size_t count) {
        test::StepUntil(app, [this, count] { return server.Requests("performance").size() >= count; });
        return server.Requests("performance");
    }
    bool Logged(LogChannel channel, const std::string& text) const {
        return log.Contains(channel, "[OstGmLiveTune] : " + text);
    }

    engine::HeadlessApp app;
    test::GameManagerServer server;
    test::LogCapture log;
    OstGmLiveTune* tuner = nullptr;
    std::vector<int> applied;
    std::vector<Completion> completed;

private:
    // Declared after the vectors, so destroyed before them: the callbacks push into applied and
    // completed.
    engine::Subscription _applied;
    engine::Subscription _completed;
};

// The expected values fit 1 + 9 * averageFps / targetFps, rounded and held within 1 to 10. 45 of
// 60 gives 7.75 and so 8, and 58 of 60 gives 9.7 and so 10. A rate of 0 gives the lower end, 1,
// while 200 of 60 would give 31 and is cut to 10.
TEST(LiveTuneQualitySetting, IsTheRoundedShareOfTheTargetClamped) {
    struct Case {
        float averageFps;
        int targetFps;
        int qualitySetting;
    };
    // 30 of 60 gives 5.5 and 50 of 60 gives 8.5: halves go to the even neighbour.
    for (const Case& c : {Case{30, 60, 6}, Case{50, 60, 8}, Case{45, 60, 8}, Case{58, 60, 10}, Case{0, 60, 1},
                          Case{200, 60, 10}, Case{25, 30, 8}}) {
        EXPECT_EQ(OstGmLiveTune::CalculateQualitySetting(c.averageFps, c.targetFps), c.qualitySetting)
            << c.averageFps << " of " << c.targetFps;
    }
}

TEST_F(LiveTuneTest, AFastDeviceFinalisesTheTopSettingAndReportsIt) {
    LogIn();
    // 58.5 of 60 gives 9.775, so the quick tune lands on the top setting, 10, and has nothing to
    // apply.
    QuickTuneAt(58.5);
    EXPECT_TRUE(Logged(LogChannel::Warning, "Server did NOT return any QualitySetting"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, ", No need to QuickTune!"));
    EXPECT_TRUE(applied.empty());
    EXPECT_EQ(tuner->InitialWidth(), 1080);
    EXPECT_EQ(tuner->InitialHeight(), 1920);

    PlayLevelAt(58.5);
    EXPECT_TRUE(Logged(LogChannel::Warning, "Target FPS is reached"));
    EXPECT_TRUE(tuner->IsTuningCompleted);
    EXPECT_EQ(completed, (std::vector<Completion>{{10, 58, Source::Runtime}}));
    EXPECT_EQ(Preferences::GetInt(OstGmLiveTune::QualitySettingKey, -1), 10);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 58);

    const auto reports = WaitForReports(1);
    ASSERT_EQ(reports.size(), 1u);
    const OstGmConfig& config = *OstGm::Config();
    using Fields = std::vector<std::pair<std::string, std::string>>;
    // The fields are compared as an ordered list, so a changed order fails as much as a changed
    // value. The initial rate comes from the quick tune and the final one from the level; both
    // were played at 58.5 and lose their fraction.
    EXPECT_EQ(reports[0].form, (Fields{{"clientApiVersion", "1.2"},
                                       {"secretKey", "s3cret"},
                                       {"gameId", "77"},
                                       {"deviceModel", config.DeviceModel},
                                       {"deviceOs", config.DeviceOs},
                                       {"qualitySetting", "10"},
                                       {"initialFps", "58"},
                                       {"finalFps", "58"}}));
    EXPECT_FALSE(reports[0].Header("Expect"));
    ASSERT_TRUE(
        test::StepUntil(app, [this] { return Logged(LogChannel::Info, "Performance report is sent!"); }));
    EXPECT_FALSE(log.Contains("s3cret"));

    // A later run applies the stored value at once and never measures again.
    applied.clear();
    OstGmLiveTune later;
    const engine::Subscription laterApplied(later.QualitySettingsApplied,
                                            [this](int q) { applied.push_back(q); });
    app.Step(2);
    EXPECT_EQ(applied, std::vector<int>{10});
    EXPECT_TRUE(later.IsTuningCompleted);
    log.Clear();
    later.TakeSnapshot(5, false);
    EXPECT_TRUE(Logged(LogChannel::Warning, "Tuning is already completed"));
    EXPECT_FALSE(log.Contains("Taking Snapshot"));
}

TEST_F(LiveTuneTest, AStoredQualitySettingIsAppliedAndEndsTuning) {
    // Differs from the server's 3, so the expected 7 can only come from the store, which wins.
    Preferences::SetInt(OstGmLiveTune::QualitySettingKey, 7);
    LogIn(3);
    app.Step(2);
    EXPECT_EQ(applied, std::vector<int>{7});
    EXPECT_TRUE(tuner->IsTuningCompleted);
    EXPECT_TRUE(Logged(LogChannel::Warning, "Local Config will be applied. QualitySetting: 7"));

    PlayLevelAt(30.5);
    EXPECT_EQ(applied, std::vector<int>{7});
    EXPECT_FALSE(log.Contains("QuickTune is started") || log.Contains("Taking Snapshot"));
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(server.Requests("performance").empty());
}

TEST_F(LiveTuneTest, ASnapshotStillRunningAtTheLevelEndIsEvaluatedAfterTheNextLevel) {
    LogIn(7);
    app.Step(2);
    tuner->ApplyResult();
    EXPECT_TRUE(Logged(LogChannel::Warning, "No Snapshot to Apply"));

    tuner->TakeSnapshot(5, false);
    // Two seconds do not finish the snapshot, so the level ends without a result. The snapshot is
    // not dropped: it goes on through the next eight seconds and then waits for an ApplyResult.
    RunAtFps(40.5, 2.0);
    tuner->ApplyResult();
    EXPECT_TRUE(Logged(LogChannel::Warning, "No Snapshot to Apply"));
    RunAtFps(40.5, 8.0);

    log.Clear();
    // The finished but unapplied snapshot blocks a new one. ApplyResult then uses it up as the
    // baseline, and the setting stays 7 until there is a second snapshot to compare with.
    tuner->TakeSnapshot(5, false);
    EXPECT_TRUE(Logged(LogChannel::Warning, "There is unapplied results. Snapshot will NOT be taken"));
    tuner->ApplyResult();
    // After a server value the first snapshot is only the baseline.
    EXPECT_TRUE(Logged(LogChannel::Warning,
                       "Config applied but previous snapshot is NOT available. Wait for next capture."));
    EXPECT_EQ(applied, std::vector<int>{7});
    EXPECT_FALSE(tuner->IsTuningCompleted);
}

// The quick tune picks 7, the level at 45.5 moves it to 6, and the level at 41.5 sends it back to
// 7. Going on from a setting already measured would repeat the same steps, so the best sample is
// taken: 7 with 45, from the first level.
TEST_F(LiveTuneTest, GoingBackToAMeasuredSettingFinalisesTheBestSampleWithOneReport) {
    LogIn();
    QuickTuneAt(40.5);  // 7.075 -> 7
    PlayLevelAt(45.5);  // better but short of the target: 8 is not below 7, so one lower
    EXPECT_TRUE(Logged(LogChannel::Warning, "Got better"));
    PlayLevelAt(41.5);  // a little worse than 7 was: back to 7, which was measured
    EXPECT_TRUE(Logged(LogChannel::Warning, "We are in a loop, choose best sample and continue"));
    EXPECT_TRUE(Logged(LogChannel::Warning, "## BEST SAMPLE: QualitySetting: 7, FPS: 45."));

    EXPECT_EQ(applied, (std::vector<int>{7, 6, 7}));
    EXPECT_EQ(Preferences::GetInt(OstGmLiveTune::QualitySettingKey, -1), 7);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
    // Finalised by the loop rule and once more by the row: the second report is refused.
    EXPECT_EQ(completed, (std::vector<Completion>{{7, 45, Source::Runtime}, {7, 45, Source::Runtime}}));
    const auto reports = WaitForReports(1);
    // The extra second gives a second report time to arrive, so a count of one shows that it was
    // refused and not just late.
    app.RunFor(1.0);
    ASSERT_EQ(server.Requests("performance").size(), 1u);
    const auto& form = reports[0].form;
    EXPECT_EQ(std::vector(form.end() - 3, form.end()),
              (std::vector<std::pair<std::string, std::string>>{
                  {"qualitySetting", "7"}, {"initialFps", "40"}, {"finalFps", "45"}}));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Coroutine ALREADY exists!"));
}

TEST_F(LiveTuneTest, AReportBeforeTheLoginSendsNothing) {
    tuner->ReportPerformance(5, 30, 40);
    app.Step(3);
    EXPECT_TRUE(Logged(LogChannel::Warning, "OstGm is NOT Initialized yet!"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LiveTuneTest, ARejectedReportIsLoggedAndNotRetried) {
    // With live tuning off no measurement can add a report of its own, yet a direct
    // ReportPerformance still sends.
    LogInWith(Answer(false));
    server.Answer("performance", {500, "busy"});
    tuner->ReportPerformance(5, 30, 40);
    ASSERT_TRUE(test::StepUntil(app, [this] {
        return Logged(LogChannel::Error, "Performance report REJECTED! responseCode: 500 errorCode: busy");
    }));
    app.RunFor(15.0);
    EXPECT_EQ(server.Requests("performance").size(), 1u);
}

// An empty storedSwitch means that nothing is stored. Either side can turn tuning off: a stored 0
// wins over a server that says on.
struct SwitchCase {
    bool serverFlag;
    std::optional<int> storedSwitch;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << "server " << c.serverFlag << ", stored "
         << (c.storedSwitch ? std::to_string(*c.storedSwitch) : "none");
}

class LiveTuneSwitchedOff : public LiveTuneTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LiveTuneSwitchedOff, NeverMeasures) {
    if (GetParam().storedSwitch)
        Preferences::SetInt(OstGmLiveTune::LiveTuneEnabledKey, *GetParam().storedSwitch);
    LogInWith(Answer(GetParam().serverFlag));
    QuickTuneAt(30.5);
    tuner->TakeSnapshot(5, false);
    EXPECT_TRUE(Logged(LogChannel::Warning, "LiveTune is DISABLED"));
    EXPECT_FALSE(tuner->IsLiveTuneEnabled());
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(log.Contains("QuickTune is started"));
}

INSTANTIATE_TEST_SUITE_P(ByServerOrStore, LiveTuneSwitchedOff,
                         ::testing::Values(SwitchCase{false, std::nullopt}, SwitchCase{true, 0}));

// The value goes into the login answer as it is, so its JSON type is part of the case. A number is
// accepted, also as text with spaces around it, while 7x is an error and a missing field only a
// warning. In the last two cases the quick tune decides.
struct ServerValueCase {
    nlohmann::json value;  // null: left out of the answer
    LogChannel channel;
    const char* line;
    std::vector<int> applied;
    bool quickTune;
};

void PrintTo(const ServerValueCase& c, std::ostream* out) {
    *out << "qualitySetting " << c.value.dump();
}

class LiveTuneServerValue : public LiveTuneTest, public ::testing::WithParamInterface<ServerValueCase> {};

TEST_P(LiveTuneServerValue, IsAppliedOrLeavesItToTheQuickTune) {
    const ServerValueCase& c = GetParam();
    nlohmann::json answer = Answer();
    if (!c.value.is_null()) answer["qualitySetting"] = c.value;
    LogInWith(answer);
    QuickTuneAt(30.5);
    EXPECT_TRUE(Logged(c.channel, c.line));
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(log.Contains("QuickTune is started"), c.quickTune);
    EXPECT_FALSE(tuner->IsTuningCompleted);
}

INSTANTIATE_TEST_SUITE_P(
    AnswerKinds, LiveTuneServerValue,
    ::testing::Values(
        // The quick tune at 30.5 of 60 gives 5.575 -> 6.
        ServerValueCase{nullptr, LogChannel::Warning, "Server did NOT return any QualitySetting", {6}, true},
        ServerValueCase{"7x", LogChannel::Error, "Server returned MALFORMED QualitySetting", {6}, true},
        ServerValueCase{
            " 8 ", LogChannel::Warning, "Received QualitySetting from Server. QualitySetting: 8", {8}, false},
        ServerValueCase{
            4, LogChannel::Warning, "Received QualitySetting from Server. QualitySetting: 4", {4}, false}));

// One evaluation after a server value: the first level gives the baseline, the second decides.
struct DecisionCase {
    // Matched as part of a log line. "Target FPS is reached" is also the start of the longer text
    // for a big difference, so applied and finalValue tell those rows apart.
    const char* row;
    int serverValue;
    double baselineFps;
    double lastFps;
    std::vector<int> applied;
    // Empty while tuning goes on: nothing is stored, which the test reads as -1, and
    // targetFrameRate is the target in force, 60 or 30. Once finalised, targetFrameRate is the
    // last level's rate without its fraction.
    std::optional<int> finalValue;
    int targetFrameRate;
};

void PrintTo(const DecisionCase& c, std::ostream* out) {
    *out << c.row << " (" << c.serverValue << ", " << c.baselineFps << " -> " << c.lastFps << ")";
}

class LiveTuneDecision : public LiveTuneTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(LiveTuneDecision, FollowsTheFirstMatchingRow) {
    const DecisionCase& c = GetParam();
    LogIn(c.serverValue);
    app.Step(2);
    PlayLevelAt(c.baselineFps);
    PlayLevelAt(c.lastFps);

    EXPECT_TRUE(Logged(LogChannel::Warning, c.row));
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(tuner->IsTuningCompleted, c.finalValue.has_value());
    EXPECT_EQ(Preferences::GetInt(OstGmLiveTune::QualitySettingKey, -1), c.finalValue.value_or(-1));
    EXPECT_EQ(engine::Application::TargetFrameRate(), c.targetFrameRate);
    if (c.finalValue) {
        // Ending on the server's own value counts as Remote. The row that goes from 7 back to 10
        // ends on a value the server did not send, so it counts as Runtime.
        const Source source = *c.finalValue == c.serverValue ? Source::Remote : Source::Runtime;
        EXPECT_EQ(completed, (std::vector<Completion>{{*c.finalValue, c.targetFrameRate, source}}));
    } else {
        EXPECT_TRUE(completed.empty());
    }
}

constexpr const char* TooBigDifference =
    "Target FPS is reached. But There was too big difference try higher value";

// The setting before the server's value counts as 10, which is why a slightly worse second level
// at 7 goes back to 10 and stays there. In the rows that got better, 45.5 of 60 gives 7.825, so 8:
// that is below 9 and is taken, but it is not below 7, so 7 goes one lower to 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, LiveTuneDecision,
    ::testing::Values(
        // From 10 to 7 the middle is nearest(8.5) = 8; from 10 to 10 it is the current value itself.
        DecisionCase{TooBigDifference, 7, 30.5, 58.5, {7, 8}, std::nullopt, 60},
        DecisionCase{TooBigDifference, 10, 30.5, 58.5, {10, 10}, std::nullopt, 60},
        DecisionCase{"Target FPS is reached", 7, 55.5, 56.5, {7}, 7, 56},
        DecisionCase{"Nothing changed on last try, stay! targetFrameRate:", 7, 40.5, 41.5, {7}, 7, 41},
        DecisionCase{"Gone too bad, try lower value", 7, 50.5, 30.5, {7, 8}, std::nullopt, 60},
        DecisionCase{"Gone too bad, try lower value", 10, 50.5, 30.5, {10, 9}, std::nullopt, 60},
        DecisionCase{"Gone a little bad, go back and stay", 7, 45.5, 41.5, {7, 10}, 10, 41},
        DecisionCase{"Got better", 9, 40.5, 45.5, {9, 8}, std::nullopt, 60},
        DecisionCase{"Got better", 7, 40.5, 45.5, {7, 6}, std::nullopt, 60},
        // 18.5 frames per second switch the target to 30 before the ratio is taken.
        DecisionCase{"Gone too bad, try lower value", 7, 25.5, 18.5, {7, 8}, std::nullopt, 30},
        // So do 40 or less at a setting of 5 or less: 36.5 of 30 reaches the target.
        DecisionCase{"Target FPS is reached", 5, 35.5, 36.5, {5}, 5, 36}));

}  // namespace
