/*
 * Follows level steps from start to stop, through merging and storage in the preferences, to the
 * updatePlayerProgress request and its answer. A step is open until it is stopped, then waits as
 * finished under a key made of its name and status, and is removed once it has been delivered.
 * Tests set the stored level before Build, log in when something should be sent, and wait for the
 * send coroutine to end before they look at what is left in storage.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CoroutineController.h"
#include "engine/Time.h"
#include "platform/Preferences.h"
#include "services/OstGmPlayerProgress.h"
#include "services/ReportingTestServer.h"

using engine::LogChannel;
using platform::Preferences;
using Progress = OstGmPlayerProgress;

namespace {

class PlayerProgressTracking : public test::GmReportsTest {
protected:
    static Progress& Tracker() { return *OstGm::PlayerProgress(); }
    // The records of one request as {stepName, stepCount, stepDuration, status} objects, in key order.
    static nlohmann::ordered_json Records(const test::ReceivedRequest& request) {
        return nlohmann::ordered_json::parse(Field(request, "progress"));
    }
    // Comparing ordered_json takes key order into account, so the keys here must stand in the
    // order the tracker writes them.
    static nlohmann::ordered_json Record(const char* name, int count, int duration, int status) {
        return {{"stepName", name}, {"stepCount", count}, {"stepDuration", duration}, {"status", status}};
    }
    // Past the first launch, at the given level.
    static void AtLevel(int level) {
        // With this mark set no GameStart record is added, so the tests that use it see only their
        // own level steps.
        Preferences::SetInt(Progress::GameStartTrackedKey, 1);
        Preferences::SetInt(Progress::ProgressLevelKey, level);
    }
    // A request seen by the server isn't finished yet: its answer still has to be handled. Checks
    // on stored or remaining steps must wait for this.
    bool SendsDone() {
        return Until([] { return !CoroutineController::IsCoroutineRunning(Progress::SendProgressKey); });
    }
};

TEST_F(PlayerProgressTracking, TheFirstLevelWonAfterFortySecondsFollowsTheGameStartStep) {
    Build();
    ASSERT_TRUE(LogIn());
    app.RunFor(3.0);
    Tracker().StartProgress();
    const double levelStart = engine::Time::RealtimeSinceStartup();
    auto sent = WaitForRequests("updatePlayerProgress", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Names(sent[0]), WithCommonFields({"playerId", "progress"}));
    EXPECT_EQ(Field(sent[0], "playerId"), "4242");
    const auto gameStart = Records(sent[0]);
    ASSERT_EQ(gameStart.size(), 1u);
    // Only the start of the text is compared, because the duration includes the frames the login
    // took. It is at least the three seconds run above.
    EXPECT_EQ(gameStart[0].dump().rfind(R"({"stepName":"GameStart","stepCount":1,"stepDuration":)", 0), 0u);
    EXPECT_GE(gameStart[0].at("stepDuration"), 3);
    EXPECT_EQ(gameStart[0].at("status"), 1);
    ASSERT_TRUE(SendsDone());

    // Forty seconds of level, counting the frames the first send took.
    app.RunFor(40.0 - (engine::Time::RealtimeSinceStartup() - levelStart));
    Tracker().StopProgress(1);
    sent = WaitForRequests("updatePlayerProgress", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Records(sent[1]), nlohmann::ordered_json::array({Record("L001", 1, 40, 1)}));
    ASSERT_TRUE(SendsDone());
    // The won level 1 moves the stored level on to 2.
    EXPECT_EQ(Progress::ProgressLevel(), 2);
    EXPECT_FALSE(Preferences::HasKey(Progress::PlayerProgressKey));
}

TEST_F(PlayerProgressTracking, StepsFinishedBeforeLoginAreMergedStoredAndSentAfterIt) {
    AtLevel(3);
    Build();
    // Two defeats and then a win, ten seconds each. The defeats share the key L0030, name L003
    // plus status 0, and add up to count 2 and 20 seconds; the win gets its own entry, L0031. Only
    // the win moves the level, from 3 to 4.
    for (int status : {0, 0, 1}) {
        Tracker().StartProgress();
        app.RunFor(10.0);
        Tracker().StopProgress(status);
        app.Step();
    }
    EXPECT_EQ(Progress::ProgressLevel(), 4);
    const auto stored =
        PlayerProgressDictionary::FromJsonText(Preferences::GetString(Progress::PlayerProgressKey));
    ASSERT_EQ(stored.Entries().size(), 2u);
    EXPECT_EQ(stored.Entries()[0].first, "L0030");
    EXPECT_EQ(stored.Entries()[0].second.ToJson(), Record("L003", 2, 20, 0));
    EXPECT_EQ(stored.Entries()[1].first, "L0031");
    EXPECT_EQ(stored.Entries()[1].second.ToJson(), Record("L003", 1, 10, 1));
    EXPECT_TRUE(server.Requests("updatePlayerProgress").empty());

    ASSERT_TRUE(LogIn());
    const auto sent = WaitForRequests("updatePlayerProgress", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Records(sent[0]),
              nlohmann::ordered_json::array({Record("L003", 2, 20, 0), Record("L003", 1, 10, 1)}));
    ASSERT_TRUE(SendsDone());
    EXPECT_FALSE(Preferences::HasKey(Progress::PlayerProgressKey));
}

TEST_F(PlayerProgressTracking, ARejectedSendKeepsTheStepsAndRetriesWithThoseThatWaited) {
    AtLevel(5);
    Build();
    ASSERT_TRUE(LogIn());
    // A return code of -1 is the answer that makes the tracker keep its steps and try again.
    server.Answer("updatePlayerProgress", {200, R"({"ServerReturnCode":-1})"});
    Tracker().StartProgress();
    app.RunFor(2.0);
    Tracker().StopProgress(0);
    // Finished while the first send is in flight: it waits for the next one.
    Tracker().StartProgress();
    Tracker().StopProgress(0);
    ASSERT_EQ(WaitForRequests("updatePlayerProgress", 1).size(), 1u);
    ASSERT_TRUE(SendsDone());
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "UpdatePlayerProgress REJECTED! responseCode: 200"));
    const auto stored =
        PlayerProgressDictionary::FromJsonText(Preferences::GetString(Progress::PlayerProgressKey));
    ASSERT_EQ(stored.Entries().size(), 1u);
    // The step that was sent had count 1 and 2 seconds. The one that waited took no time, so
    // merging gives count 2 and still 2 seconds.
    EXPECT_EQ(stored.Entries()[0].second.ToJson(), Record("L005", 2, 2, 0));

    server.Answer("updatePlayerProgress", {500, "not json"});
    // The retry must not come within 9.5 seconds; the 0.6 run afterwards takes the total to 10.1,
    // past the delay of ten.
    app.RunFor(9.5);
    EXPECT_EQ(server.Requests("updatePlayerProgress").size(), 1u);
    server.Answer("updatePlayerProgress", {503, R"({"ServerReturnCode":3})"});
    app.RunFor(0.6);
    const auto sent = WaitForRequests("updatePlayerProgress", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Records(sent[1]), nlohmann::ordered_json::array({Record("L005", 2, 2, 0)}));
    // Any readable answer other than -1 is taken as delivered, even with an error status.
    ASSERT_TRUE(SendsDone());
    EXPECT_FALSE(Preferences::HasKey(Progress::PlayerProgressKey));
    EXPECT_TRUE(Tracker().FinalizedProgress().Empty());
}

TEST_F(PlayerProgressTracking, BadArgumentsAreLoggedAndChangeNothing) {
    AtLevel(2);
    Build();
    Tracker().StartProgress();
    struct Case {
        int level;
        int status;
        const char* message;
    };
    // One bad value at a time: a status outside the allowed set, a level below 1, and level 7, for
    // which no step was started.
    for (const Case& bad : {Case{2, 3, "Please send one of the following options as status parameter:\n- 0:"},
                            Case{0, 1, "Level can NOT be lower than 1!"},
                            Case{7, 1, "Player progress with key L007 does NOT exist!"}}) {
        Tracker().StopProgress(bad.level, bad.status);
        EXPECT_TRUE(log.Contains(bad.message)) << bad.message;
    }
    // A bad start must leave the open step of level 2 alone, so that it can still be stopped
    // further down.
    Tracker().StartProgress(-1);
    EXPECT_NE(Tracker().NonFinalizedProgress().Entries().size(), 0u);
    EXPECT_EQ(Progress::ProgressLevel(), 2);
    EXPECT_TRUE(Tracker().FinalizedProgress().Empty());

    // 2 is sent as a defeat but still moves the level on.
    Tracker().StopProgress(2);
    EXPECT_EQ(Progress::ProgressLevel(), 3);
    // The last digit of the key is the status as sent, so the 2 passed in has become 0.
    EXPECT_EQ(Tracker().FinalizedProgress().Entries().at(0).first, "L0020");
}

TEST_F(PlayerProgressTracking, PausedStepsStandStillAndAPersistentStepGoesOnInTheNextRun) {
    AtLevel(4);
    Build(true);
    Tracker().StartProgress();
    app.RunFor(5.0);
    Tracker().PauseProgress();  // a popup opens
    app.RunFor(20.0);
    Tracker().ResumeProgress();
    app.RunFor(5.0);
    // Going into the background writes the open step to the preferences, from where the second
    // Build gets it back.
    Tracker().OnPauseStateChanged(true);
    app.RunFor(60.0);
    ASSERT_TRUE(Preferences::HasKey(Progress::NonFinalizedPlayerProgressKey));

    // The next run picks the step up where it stood.
    Build(true);
    Tracker().StartProgress();
    app.RunFor(2.0);
    Tracker().StopProgress(1);
    // The time is 5 + 5 + 2 = 12 seconds: neither the 20 of the popup nor the 60 in the background
    // count. The count stays 1, because the second StartProgress resumes the saved step instead of
    // opening another.
    EXPECT_EQ(Tracker().FinalizedProgress().Entries().at(0).second.ToJson(), Record("L004", 1, 12, 1));
}

}  // namespace
