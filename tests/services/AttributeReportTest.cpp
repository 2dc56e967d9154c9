/*
 * Checks how OstGmReporting sends player attributes to the game manager: attribution, push token,
 * A/B test group and advertising id. A test sets the fake server's answer, makes the report and
 * waits for the request, then looks at the log and at the flags in OstGmConfig that mark a value
 * as delivered. Attribution and advertising id are sent again after a refusal, while a failed A/B
 * test report is not.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/OstGmReporting.h"
#include "services/ReportingTestServer.h"

using engine::LogChannel;

namespace {

class AttributeReport : public test::GmReportsTest {
protected:
    // Overriding SetUp replaces the base version, so it has to be called by hand, and it comes
    // before Build.
    void SetUp() override {
        GmReportsTest::SetUp();
        Build();
    }
    // Dereferences without a check, so call it only when OstGm has its reporting object.
    static OstGmReporting& Reporting() { return *OstGm::Reporting(); }
    static OstGmConfig& Config() { return *OstGm::Config(); }
};

TEST_F(AttributeReport, AnAcceptedAttributionStoresTheRefsItCarriesAndARefusedOneIsRetried) {
    ASSERT_TRUE(LogIn());
    Config().SetConversionData(R"({"af_status":"Non-organic"})");
    // The accepted answer below carries no refCampaign, so this value must survive it: a field
    // missing from the answer leaves the stored one alone.
    Config().SetRefCampaign("old-campaign");
    // The HTTP status is 200 here, yet the report counts as refused because of the return code 1
    // in the body.
    server.Answer("updatePlayerAppsFlyerAttributes", {200, R"({"ServerReturnCode":1})"});
    Reporting().UpdatePlayerAttribution();
    ASSERT_EQ(WaitForRequests("updatePlayerAppsFlyerAttributes", 1).size(), 1u);
    // A request reaching the server does not mean its answer has been handled. Waiting for the
    // failure message makes the flag check below meaningful.
    ASSERT_TRUE(Until([this] { return log.Contains("UpdatePlayerAppsFlyerAttribution FAILED!"); }));
    EXPECT_FALSE(Config().IsAttributionUpdated());

    // The new answer is in place before time moves on, so the retry meets it rather than the
    // refusal.
    server.Answer("updatePlayerAppsFlyerAttributes",
                  {200, R"({"ServerReturnCode":0,"refSource":"ads","refAdGroup":"g1","refCreative":"c9"})"});
    app.RunFor(10.1);
    // The list holds both requests so far, so index 1 is the retry. The test made no second call;
    // the reporting sent it by itself with the same conversion data.
    const auto sent = WaitForRequests("updatePlayerAppsFlyerAttributes", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Names(sent[1]), WithCommonFields({"playerId", "conversionData"}));
    EXPECT_EQ(Field(sent[1], "conversionData"), R"({"af_status":"Non-organic"})");
    ASSERT_TRUE(Until([this] { return Config().IsAttributionUpdated(); }));
    EXPECT_EQ(Config().RefSource(), "ads");
    EXPECT_EQ(Config().RefCampaign(), "old-campaign");
    EXPECT_EQ(Config().RefAdGroup(), "g1");
    EXPECT_EQ(Config().RefCreative(), "c9");

    Reporting().UpdatePlayerAttribution();
    app.Step(2);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Player Attribution data is ALREADY updated!"));
}

TEST_F(AttributeReport, APushTokenGoesOutOnceAfterLoginAndIsNeverLoggedWhole) {
    // The log may show the last characters, "abcd", but neither the whole token nor the "secret"
    // in its middle.
    const std::string token = "tok-1234567890-secret-abcd";
    // Called before login, so the token has to be held until the player is logged in. The second
    // argument appears in the log but is not among the request's fields.
    Reporting().UpdatePushToken(token, "signal-1");
    ASSERT_TRUE(LogIn());
    const auto sent = WaitForRequests("updatePlayerPushAttributes", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Names(sent[0]), WithCommonFields({"playerId", "pushToken"}));
    EXPECT_EQ(Field(sent[0], "pushToken"), token);
    ASSERT_TRUE(Until([this] { return Config().IsPushTokenSent(); }));
    EXPECT_TRUE(log.Contains("OneSignalId: signal-1"));
    EXPECT_TRUE(log.Contains("abcd"));
    EXPECT_FALSE(log.Contains(token));
    EXPECT_FALSE(log.Contains("secret"));

    Reporting().UpdatePushToken(token, "signal-1");
    // A few frames give a wrongly repeated request the chance to leave before the count is taken.
    app.Step(3);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "PushToken is ALREADY updated!"));
    EXPECT_EQ(server.Requests("updatePlayerPushAttributes").size(), 1u);
}

TEST_F(AttributeReport, AnAbTestAnswerTellsOnlyItsCallback) {
    ASSERT_TRUE(LogIn());
    struct Case {
        int status;
        bool expected;
    };
    // The body is not JSON in either case, so the callback's value can come only from the status:
    // 200 gives true, 500 gives false.
    for (const Case& c : {Case{200, true}, Case{500, false}}) {
        server.Answer("updatePlayerAbTestAttributes", {c.status, "not read"});
        std::optional<bool> answer;
        // Requests add up over the loop: before is 0 in the first round and 1 in the second.
        const size_t before = server.Requests("updatePlayerAbTestAttributes").size();
        Reporting().UpdateAbTestAttributes(7, 2, [&answer](bool success) { answer = success; });
        ASSERT_TRUE(Until([&answer] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
        const auto sent = server.Requests("updatePlayerAbTestAttributes");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(Names(sent.back()), WithCommonFields({"playerId", "abTestId", "abTestGroup"}));
        EXPECT_EQ(Field(sent.back(), "abTestGroup"), "2");
    }
    // Longer than the 10.1 seconds after which the other reports are repeated. The count stays at
    // 2, one for each case.
    app.RunFor(11.0);
    EXPECT_EQ(server.Requests("updatePlayerAbTestAttributes").size(), 2u);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "AB Test update FAILED!"));
}

TEST_F(AttributeReport, TheAdvertisingIdIsSentOnlyWhenUsableAndUntilAccepted) {
    ASSERT_TRUE(LogIn());
    for (const char* unusable : {"", OstGmConfig::kZeroedAdvertisingId}) {
        Config().SetAdvertisingId(unusable);
        Reporting().UpdatePlayerAdvertisingId(true);
        // Absence cannot be waited for, so frames are run after each call to give a request time
        // to go out.
        app.Step(3);
    }
    EXPECT_TRUE(server.Requests("updatePlayerAdvertiserId").empty());

    Config().SetAdvertisingId("5f0c1a2b-0000-4000-8000-123456789abc");
    // The answers to this report have empty bodies: 503 leads to a retry and 200 settles it.
    server.Answer("updatePlayerAdvertiserId", {503, ""});
    Reporting().UpdatePlayerAdvertisingId(false);
    ASSERT_EQ(WaitForRequests("updatePlayerAdvertiserId", 1).size(), 1u);
    ASSERT_TRUE(
        Until([this] { return log.Contains("Player Advertising Id could NOT be updated! Retrying..."); }));
    server.Answer("updatePlayerAdvertiserId", {200, ""});
    app.RunFor(10.1);
    const auto sent = WaitForRequests("updatePlayerAdvertiserId", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Names(sent[1]), WithCommonFields({"playerId", "advertiserId"}));
    EXPECT_EQ(Field(sent[1], "advertiserId"), "5f0c1a2b-0000-4000-8000-123456789abc");
    ASSERT_TRUE(Until([this] { return Config().IsAdvertisingIdUpdated(); }));

    // Once the id is marked as updated, a further call only logs, and the request count stays at
    // 2.
    Reporting().UpdatePlayerAdvertisingId(false);
    app.Step(3);
    EXPECT_TRUE(log.Contains("Advertising Id is ALREADY Sent!"));
    EXPECT_EQ(server.Requests("updatePlayerAdvertiserId").size(), 2u);
}

}  // namespace
