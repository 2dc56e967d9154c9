/*
 * Follows session seconds and ad impressions from local storage to the server and back to empty.
 * Both pile up in preferences until a report packs them into a keyed record, which stays in a sent
 * queue until the server accepts it. Its key then moves to a second list, which is cleared once
 * updateSessionDataSuccess has been answered. Tests put stored state in place before Build, script
 * the server's answers, and step the app until the requests show up. The last test covers a legacy
 * mode that posts a single form instead.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Preferences.h"
#include "services/OstGmIDFAController.h"
#include "services/OstGmReporting.h"
#include "services/OstGmSessionReporting.h"
#include "services/ReportingTestServer.h"

using engine::LogChannel;
using platform::Preferences;
using Session = OstGmSessionReporting;

namespace {

class ReportingSession : public test::GmReportsTest {
protected:
    // Needs Build to have run first.
    static Session& Reporter() { return OstGm::Reporting()->SessionReporting(); }
    // The ordered type keeps the members as sent. Plain json would sort them, and the test that
    // compares the start of the dump with "k" would fail.
    static nlohmann::ordered_json SentRecords(const test::ReceivedRequest& request) {
        return nlohmann::ordered_json::parse(Field(request, "sessionData")).at("impressionDataList");
    }
};

TEST_F(ReportingSession, ImpressionsOfAnEarlierRunAreKeptAndSentWithTheStoredSecondsAtLogin) {
    // Written before Build, so the client finds it as the leftovers of an earlier run.
    Preferences::SetString(Session::RawImpressionDataKey,
                           R"({"impressionDataList":[{"g":"","n":"NaN","f":"banner","c":2,"r":0.0}]})");
    Preferences::SetInt(Session::DurationKey, 5);
    Build();
    OstGm::Reporting()->SaveAdWatched(AdFormat::Banner);
    // A different network name opens a second entry, and the next call adds to it: counts 1 + 2 =
    // 3, revenue 30.0 + 12.5 = 42.5. The call above has no network and raises the stored "NaN"
    // entry from 2 to 3.
    OstGm::Reporting()->SaveAdWatched(ImpressionData{"", "net", "banner", 1, 30.0});
    OstGm::Reporting()->SaveAdWatched(ImpressionData{"", "net", "banner", 2, 12.5});
    const std::string raw = R"({"impressionDataList":[{"g":"","n":"NaN","f":"banner","c":3,"r":0.0},)"
                            R"({"g":"","n":"net","f":"banner","c":3,"r":42.5}]})";
    EXPECT_EQ(Session::RawImpressionData(), raw);

    ASSERT_TRUE(LogIn());
    const auto sent = WaitForRequests("updateSessionData", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Names(sent[0]), WithCommonFields({"playerId", "sessionData", "mediation"}));
    EXPECT_EQ(Field(sent[0], "playerId"), "4242");
    EXPECT_EQ(Field(sent[0], "mediation"), "2");
    const nlohmann::ordered_json records = SentRecords(sent[0]);
    ASSERT_EQ(records.size(), 1u);
    // rfind with position 0 is a starts-with test. The key begins with the player id, and what
    // follows is not fixed, so it is not compared.
    EXPECT_EQ(records[0].dump().rfind(R"({"k":"4242_)", 0), 0u) << records[0].dump();
    EXPECT_EQ(records[0].at("d"), 5);
    // The impressions are nested as text, exactly as they were stored, not as a JSON object.
    EXPECT_EQ(records[0].at("i"), raw);
    const std::string key = records[0].at("k");

    const auto acknowledged = WaitForRequests("updateSessionDataSuccess", 1);
    ASSERT_EQ(acknowledged.size(), 1u);
    EXPECT_EQ(Names(acknowledged[0]), WithCommonFields({"keys"}));
    EXPECT_EQ(Field(acknowledged[0], "keys"), key);
    // The key list empties only after the acknowledgement has been answered, so this has to be
    // waited for.
    EXPECT_TRUE(Until([] { return Session::UpdatedSessionDataKeyString().empty(); }));
    EXPECT_EQ(Session::SentSessionData(), "{}");
    EXPECT_EQ(Session::RawImpressionData(), "{}");
    EXPECT_EQ(Session::Duration(), 0);
}

TEST_F(ReportingSession, APauseReportsTheRoundedSecondsAndARefusedPostIsRetriedAfterTenSeconds) {
    Build();
    ASSERT_TRUE(LogIn());
    app.Step(5);
    // Nothing stored: the login report makes no record.
    EXPECT_TRUE(server.Requests("updateSessionData").empty());

    server.Answer("updateSessionData", {500, "busy"});
    // False means the game is in the foreground and starts the clock; true stops it and reports.
    Reporter().OnPauseStateChanged(false);
    app.RunFor(12.5);
    Reporter().OnPauseStateChanged(true);
    auto sent = WaitForRequests("updateSessionData", 1);
    ASSERT_EQ(sent.size(), 1u);
    // 12.5 seconds are sent as 12, not 13.
    EXPECT_EQ(SentRecords(sent[0])[0].at("d"), 12);
    ASSERT_TRUE(Until([] { return !Reporter().IsSessionDataUpdateInProgress(); }));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "ReportSessionForNewMarketing FAILED!\nresponseCode: 500"));
    // The refused record must stay in the queue, or there would be nothing to retry.
    EXPECT_NE(Session::SentSessionData(), "{}");

    // A report while the record waits for its retry only adds its seconds.
    server.Answer("updateSessionData", {200, "{}"});
    // 9.0 seconds fall short of the ten-second delay, so still one request; 1.2 more make 10.2 and
    // the second one goes out.
    app.RunFor(9.0);
    EXPECT_EQ(server.Requests("updateSessionData").size(), 1u);
    app.RunFor(1.2);
    sent = WaitForRequests("updateSessionData", 2);
    ASSERT_EQ(sent.size(), 2u);
    // The retry repeats the record unchanged, with the same key.
    EXPECT_EQ(SentRecords(sent[1]), SentRecords(sent[0]));
    EXPECT_TRUE(Until([] { return Session::SentSessionData() == "{}"; }));
    EXPECT_EQ(WaitForRequests("updateSessionDataSuccess", 1).size(), 1u);
}

TEST_F(ReportingSession, OnlyTimeWithFocusIsCountedAcrossIntervalReports) {
    Build();
    ASSERT_TRUE(LogIn());
    Reporter().OnFocusStateChanged(true);
    app.RunFor(10.0);
    Reporter().OnFocusStateChanged(false);
    // Three intervals pass without focus.
    app.RunFor(100.0);
    ASSERT_TRUE(Until([] { return !Reporter().IsSessionDataUpdateInProgress(); }));

    EXPECT_FALSE(Reporter().Timer().IsRunning());
    // An interval report may already have sent part of the time, so the stored seconds and those
    // in the sent records are added up. Just the total of 10 is fixed, not how it is split.
    int counted = Session::Duration();
    for (const test::ReceivedRequest& request : server.Requests("updateSessionData"))
        for (const auto& record : SentRecords(request)) counted += record.at("d").get<int>();
    EXPECT_EQ(counted, 10);
}

TEST_F(ReportingSession, AnAcknowledgementRemovesOnlyTheKeysItCarried) {
    Build();
    ASSERT_TRUE(LogIn());
    // The last field holds the answer back until ReleaseHeldAnswers, which leaves time to change
    // the key list.
    server.Answer("updateSessionDataSuccess", {200, "{}", 0.0, true});
    Session::SetUpdatedSessionDataKeyString("4242_1,4242_2,4242_1");
    Reporter().NotifyServerWithKeys();
    ASSERT_EQ(WaitForRequests("updateSessionDataSuccess", 1).size(), 1u);
    // Records accepted while the acknowledgement is in flight.
    Session::SetUpdatedSessionDataKeyString(Session::UpdatedSessionDataKeyString() + ",4242_1,4242_3");
    server.ReleaseHeldAnswers();

    ASSERT_TRUE(
        Until([this] { return log.Contains(LogChannel::Warning, "UpdateSessionDataSuccess successful"); }));
    EXPECT_EQ(Field(server.Requests("updateSessionDataSuccess")[0], "keys"), "4242_1,4242_2,4242_1");
    // One occurrence goes for each key carried. The list was 1,2,1,1,3 by suffix and 1,2,1 was
    // sent, which leaves 1 and 3. Removing by value would also lose the later 4242_1.
    EXPECT_EQ(Session::UpdatedSessionDataKeyString(), "4242_1,4242_3");
}

TEST_F(ReportingSession, AnUnreadableStoredQueueIsReportedAndKeptWithTheSeconds) {
    Preferences::SetString(Session::SentImpressionDataKey, "{broken");
    Preferences::SetInt(Session::DurationKey, 9);
    Build();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(
        Until([this] { return log.Contains(LogChannel::Error, "Stored session data cannot be read"); }));
    // Gives a wrongly made post the chance to reach the server before the next check.
    app.Step(5);
    EXPECT_TRUE(server.Requests("updateSessionData").empty());
    EXPECT_EQ(Session::SentSessionData(), "{broken");
    EXPECT_EQ(Session::Duration(), 9);
    // The flag must be lowered on this path too, though no request was made.
    EXPECT_FALSE(Reporter().IsSessionDataUpdateInProgress());
}

TEST_F(ReportingSession, TheConsentPromptStopsTheForegroundClockAndItsAnswerRestartsIt) {
    Build();
    Reporter().OnPauseStateChanged(false);
    app.RunFor(4.0);
    OstGmIDFAController::IDFANativeUiAuthorizationInitiated.Raise(true, true, 1);
    EXPECT_FALSE(Reporter().Timer().IsRunning());
    // The four seconds are not stored, and the timer starts again from 0 after the answer instead
    // of going on from 4.
    EXPECT_EQ(Session::Duration(), 0);
    OstGmIDFAController::AuthorizationStatusChanged.Raise(IDFAAuthorizationStatus::Denied);
    EXPECT_TRUE(Reporter().Timer().IsRunning());
    EXPECT_EQ(Reporter().Timer().RoundedSeconds(), 0);
}

TEST_F(ReportingSession, ShowsAreCountedPerFormatAndOtherFormatsAreRefused) {
    Build();
    // Entries come out in the order of each format's first show, so the second interstitial raises
    // the first entry to 2. Native and None leave no entry, just an error.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo, AdFormat::Interstitial,
                            AdFormat::Native, AdFormat::None})
        OstGm::Reporting()->SaveAdWatched(format);
    EXPECT_EQ(Session::RawImpressionData(),
              R"({"impressionDataList":[{"g":"","n":"NaN","f":"interstitial","c":2,"r":0.0},)"
              R"({"g":"","n":"NaN","f":"rewarded_video","c":1,"r":0.0}]})");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Enter a valid AdFormat! Current AdFormat: Native"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Enter a valid AdFormat! Current AdFormat: None"));
}

TEST_F(ReportingSession, LegacyModeSendsOneFormWithWholeRevenuesAndNothingWithoutSeconds) {
    test::LoginAnswer answer;
    // The mode comes with the login answer, so it has to be scripted before LogIn.
    answer.gameSettings["legacyMarketingEnabled"] = true;
    server.ScriptInitialize(answer);
    Build();
    ASSERT_TRUE(LogIn());
    OstGm::Reporting()->SaveAdWatched(AdFormat::Banner);
    OstGm::Reporting()->SaveAdWatched(AdFormat::RewardedVideo);
    OstGm::Reporting()->UpdateEstimatedAdRevenue(12.7, AdFormat::Banner);
    OstGm::Reporting()->UpdateEstimatedAdRevenue(3.9, AdFormat::RewardedVideo);

    // A report of 0 seconds is refused and must leave the counters alone, since the report of 7
    // still carries both shows.
    Reporter().ReportSession(0, true);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Duration can NOT be lower than 1!"));
    Reporter().ReportSession(7, true);

    const auto sent = WaitForRequests("updateSession", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Names(sent[0]), WithCommonFields({"playerId", "duration", "rewardedWatched",
                                                "interstitialWatched", "bannerWatched", "estBannerRevenue",
                                                "estInterstitialRevenue", "estRewardedRevenue"}));
    // In the order of the names above, after the player id and duration: shows for rewarded,
    // interstitial and banner, then revenues for banner, interstitial and rewarded. Revenues lose
    // their fraction, so 12.7 becomes 12 and 3.9 becomes 3.
    const std::vector<std::string> values{"4242", "7", "1", "0", "1", "12", "0", "3"};
    // The first three form fields are the common ones, so the values start at index 3.
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(sent[0].form[3 + i].second, values[i]) << i;
    EXPECT_EQ(Session::Duration(), 0);
    EXPECT_EQ(Session::RawImpressionData(), "{}");
    EXPECT_TRUE(server.Requests("updateSessionData").empty());
}

}  // namespace
