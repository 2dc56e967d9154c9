/*
 * Sends KorGmLeaderboard's requests to a scripted test server and checks both the forms that
 * arrive and the rows that reach the callbacks. Login comes first wherever a request should go
 * out, because the login answer is what sets the client up. A request then runs as a coroutine
 * named "request", and its callback stores the outcome in an Answer shared with the test.
 * Throughout, an absent list means failure, while a present but empty list means the server
 * answered with no rows.
 */
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LeaderboardServerScene.h"
#include "core/CoroutineController.h"
#include "leaderboards/KorGmLeaderboard.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/LeaderboardDataOmbra.h"

using engine::LogChannel;
using test::LeaderboardEndpoint;
using test::LeaderboardInfoAnswer;

namespace {

// The names keep the order in which the form was received, so comparing the result checks the
// order of the fields as well as their presence.
std::vector<std::string> FieldNames(const test::ReceivedRequest& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.form) names.push_back(name);
    return names;
}

// The marker for an absent field keeps it distinct from a field sent with an empty value. If a
// name occurs twice, the first value is returned.
std::string Field(const test::ReceivedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.form) {
        if (key == name) return value;
    }
    return "<missing>";
}

class KorGmLeaderboardRequests : public test::LeaderboardServerScene {
protected:
    // What one request handed its callback; empty until it called back.
    template <typename T>
    struct Answer {
        // Counted instead of flagged, so a test can tell one call from two. It also separates a
        // request that has not answered yet from one that answered with none, since rows is empty
        // in both cases.
        int calls = 0;
        std::optional<std::vector<T>> rows;
    };

    // The callback holds its own share of the answer, so a late call still writes to live memory
    // after the test has let go of it. A further call replaces the rows of the one before.
    template <typename T>
    static KorGmLeaderboard::Callback<T> Into(std::shared_ptr<Answer<T>> answer) {
        return [answer](std::optional<std::vector<T>> rows) {
            ++answer->calls;
            answer->rows = std::move(rows);
        };
    }

    // Waits for the callback and also for the coroutine to finish, because the next request reuses
    // the same coroutine name. Tests assert the result, so a request that never answers fails
    // there instead of being read as one without data.
    template <typename T>
    bool Run(engine::Routine routine, const std::shared_ptr<Answer<T>>& answer) {
        CoroutineController::StartCoroutine(std::move(routine), "request");
        return WaitFor(
            [answer] { return answer->calls > 0 && !CoroutineController::IsCoroutineRunning("request"); });
    }

    // One shared instance serves the whole process, so whatever a login sets up stays in it for
    // later calls.
    KorGmLeaderboard& Client() { return KorGmLeaderboard::Instance(); }
};

TEST_F(KorGmLeaderboardRequests, TheLoginAnswerSetsTheLeaderboardsUp) {
    LeaderboardInfoAnswer league{.id = 1, .mode = 2};
    LeaderboardInfoAnswer world{.id = 5, .mode = 0};
    test::LoginAnswer answer = AnswerWith({league, world});
    // Differs from the "GB" that the other tests get by default, so the region checked below must
    // come from this answer.
    answer.countryCode = "TR";
    Login(answer);

    EXPECT_TRUE(KorLeaderboardController::IsInitialized);
    EXPECT_EQ(LeaderboardDataOmbra::Instance().Region(), "TR");
    // The ids keep the order of the login answer, and the ranking request further down joins them
    // with a comma as "1,5".
    EXPECT_EQ(LeaderboardDataOmbra::Instance().LeagueIds().Values(), (std::vector<int>{1, 5}));
    ASSERT_TRUE(controller->GetLeaderboard(5));
    EXPECT_EQ(controller->GetLeaderboard(5)->Data.Mode, 0);
    EXPECT_TRUE(
        log.Contains(LogChannel::Info,
                     "[KorGmLeaderboard] : <color=yellow>Incoming LB id:1, mode: 2, Expires:01/03/2027 "
                     "12:00:00</color>"));

    // One fixed step later the rankings are asked for, at the server root.
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::RankingList, 1));
    const auto request = server.Requests(LeaderboardEndpoint::RankingList)[0];
    EXPECT_EQ(FieldNames(request), (std::vector<std::string>{"playerId", "gameId", "leaderboards"}));
    EXPECT_EQ(Field(request, "playerId"), "4242");
    EXPECT_EQ(Field(request, "gameId"), "77");
    EXPECT_EQ(Field(request, "leaderboards"), "1,5");
    // An Expect header would have the client wait for an interim reply before sending the form.
    EXPECT_FALSE(request.Header("Expect"));
}

// No login happens here. The callback must still run exactly once, with none, so that a caller
// waiting for it is not left hanging.
TEST_F(KorGmLeaderboardRequests, RequestsAnswerNoneAndSendNothingBeforeTheSetUp) {
    auto answer = std::make_shared<Answer<LeaderboardRankingDTO>>();
    ASSERT_TRUE(Run(Client().GetRankingList(Into(answer), {1}), answer));
    EXPECT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->rows);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(KorGmLeaderboardRequests, FormsCarryTheirFieldsInOrder) {
    Login(AnswerWith({LeaderboardInfoAnswer{}}));
    // Both answers are scripted before the requests start, so each reply is ready when its form
    // arrives.
    server.ScriptRefresh(std::vector<LeaderboardInfoAnswer>{});
    server.ScriptIncrease({});

    auto refreshed = std::make_shared<Answer<LeaderboardInfoDTO>>();
    ASSERT_TRUE(Run(Client().RefreshLeaderboardData(Into(refreshed), {}), refreshed));
    auto increased = std::make_shared<Answer<IncreaseScoreDTO>>();
    // The delta lies far below -2147483648, the lowest 32-bit value, so it arrives intact only if
    // it stays 64 bits wide all the way into the form.
    ASSERT_TRUE(Run(Client().IncreaseScore(Into(increased), -9000000000LL, {3, 12}), increased));

    const auto refresh = server.Requests(LeaderboardEndpoint::Refresh).at(0);
    // Without ids the refresh leaves the field out.
    EXPECT_EQ(FieldNames(refresh),
              (std::vector<std::string>{"playerId", "gameId", "countryCode", "lbPlayerData"}));
    EXPECT_EQ(Field(refresh, "countryCode"), "GB");
    EXPECT_EQ(Field(refresh, "lbPlayerData"), LeaderboardDataOmbra::Instance().SerializedPlayerProfile());
    const auto increase = server.Requests(LeaderboardEndpoint::IncreaseScore).at(0);
    EXPECT_EQ(FieldNames(increase),
              (std::vector<std::string>{"playerId", "gameId", "leaderboards", "playerData", "deltaScore"}));
    EXPECT_EQ(Field(increase, "leaderboards"), "3,12");
    EXPECT_EQ(Field(increase, "deltaScore"), "-9000000000");
    // The scripted answer had no rows, which counts as success: the list is present and empty.
    EXPECT_TRUE(increased->rows && increased->rows->empty());
}

TEST_F(KorGmLeaderboardRequests, FailedAndMalformedAnswersGiveNoData) {
    Login(AnswerWith({LeaderboardInfoAnswer{}}));

    // The status is 200 and the JSON is well formed, but the entry has nothing except an id. A
    // good status alone is not enough for the data to be accepted.
    server.Answer(LeaderboardEndpoint::Refresh, {200, R"({"leaderboards":[{"id":1}]})"});
    auto refreshed = std::make_shared<Answer<LeaderboardInfoDTO>>();
    ASSERT_TRUE(Run(Client().RefreshLeaderboardData(Into(refreshed), {1}), refreshed));
    EXPECT_FALSE(refreshed->rows);
    EXPECT_TRUE(log.Contains(LogChannel::Error,
                             "<color=yellow>Refresh Leaderboard Data request failed\nResponse "
                             "Code: 200\nResult: {\"leaderboards\":[{\"id\":1}]}</color>"));

    server.ScriptRefresh(std::nullopt, "[]");
    // A fresh Answer for each request keeps the earlier call count and rows out of the next check.
    refreshed = std::make_shared<Answer<LeaderboardInfoDTO>>();
    ASSERT_TRUE(Run(Client().RefreshLeaderboardData(Into(refreshed), {1}), refreshed));
    EXPECT_EQ(refreshed->calls, 1);
    EXPECT_FALSE(refreshed->rows);

    // The body breaks off in the middle of an object, so it cannot be parsed.
    server.Answer(LeaderboardEndpoint::RankingList, {200, "[{\"leaderboardId\":"});
    auto ranked = std::make_shared<Answer<LeaderboardRankingDTO>>();
    ASSERT_TRUE(Run(Client().GetRankingList(Into(ranked), {1}), ranked));
    EXPECT_FALSE(ranked->rows);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "<color=yellow>Get Ranking List request failed.\n"));

    // An empty ranking list is a valid answer, in contrast to the cut-off one above, and is logged
    // as information for 0 leaderboards.
    server.ScriptRankings({});
    ranked = std::make_shared<Answer<LeaderboardRankingDTO>>();
    ASSERT_TRUE(Run(Client().GetRankingList(Into(ranked), {1}), ranked));
    EXPECT_TRUE(ranked->rows && ranked->rows->empty());
    EXPECT_TRUE(
        log.Contains(LogChannel::Info, "<color=yellow>Getting ranking lists for 0 leaderboards.</color>"));

    server.Answer(LeaderboardEndpoint::IncreaseScore, {500, "internal error"});
    // Clearing the log first limits the check to this request: the body of a 500 answer must not
    // turn up in the log.
    log.Clear();
    auto increased = std::make_shared<Answer<IncreaseScoreDTO>>();
    ASSERT_TRUE(Run(Client().IncreaseScore(Into(increased), 10, {1}), increased));
    EXPECT_FALSE(increased->rows);
    EXPECT_FALSE(log.Contains("internal error"));

    // Valid JSON of the wrong shape, an object with no content. It ends in none like the failed
    // status, but this time the reason is logged.
    server.Answer(LeaderboardEndpoint::IncreaseScore, {200, "{}"});
    increased = std::make_shared<Answer<IncreaseScoreDTO>>();
    ASSERT_TRUE(Run(Client().IncreaseScore(Into(increased), 10, {1}), increased));
    EXPECT_FALSE(increased->rows);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "<color=yellow>IncreaseScore response is invalid\n"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Error message: "));
}

// An exception from the handler is treated like a failed request, so the handler runs a second
// time without data. Handlers must therefore cope with being called twice for one request.
TEST_F(KorGmLeaderboardRequests, ACallbackThatFailsIsCalledOnceMoreWithNone) {
    Login(AnswerWith({LeaderboardInfoAnswer{}}));
    server.ScriptRankings({test::RankingAnswer{}});
    auto answer = std::make_shared<Answer<LeaderboardRankingDTO>>();
    auto failing = [answer](std::optional<std::vector<LeaderboardRankingDTO>> rows) {
        ++answer->calls;
        answer->rows = std::move(rows);
        // Throws on the first call only, so the second one can complete and leave its result to be
        // checked.
        if (answer->calls == 1) throw std::runtime_error("handler failed");
    };
    CoroutineController::StartCoroutine(Client().GetRankingList(failing, {1}), "request");
    // Run is content with a single call, so the coroutine is started directly and the wait is for
    // the second.
    ASSERT_TRUE(WaitFor([answer] { return answer->calls == 2; }));
    EXPECT_FALSE(answer->rows);
}

// Each case is its own test: the client is set up at most once per run.
struct NoSetUpCase {
    const char* name;
    // An empty object stands for a remote switch that never arrives, which must count the same as
    // one set to false.
    nlohmann::json remoteSettings;
    bool serverSwitch;
    // Without a value the login answer has no leaderboards at all, which is a different case from
    // the empty list "[]".
    std::optional<std::string> leaderboards;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the struct. Failure messages then show the case by name.
void PrintTo(const NoSetUpCase& c, std::ostream* out) {
    *out << c.name;
}

class KorGmLeaderboardNoSetUp : public test::LeaderboardServerScene,
                                public ::testing::WithParamInterface<NoSetUpCase> {};

TEST_P(KorGmLeaderboardNoSetUp, LeavesTheControllerUninitialisedAndRequestsAnswerNone) {
    const NoSetUpCase& c = GetParam();
    test::LoginAnswer answer = AnswerWith({LeaderboardInfoAnswer{}});
    answer.settings = c.remoteSettings;
    answer.gameSettings["leaderboardEnabled"] = c.serverSwitch;
    answer.leaderboards = c.leaderboards;
    Login(answer);
    // After a successful set-up the rankings are requested one fixed step later, so half a second
    // is ample time for an unwanted request to show itself.
    app.RunFor(0.5);

    EXPECT_FALSE(KorLeaderboardController::IsInitialized);
    // Both calls must be harmless on a controller that was never initialised.
    controller->IncreaseScore(100, {1});
    controller->RefreshLeaderboards();
    app.RunFor(0.5);
    // The counts are unsigned, so a sum of zero means that neither kind of request was sent.
    EXPECT_EQ(Sent(LeaderboardEndpoint::RankingList) + Sent(LeaderboardEndpoint::IncreaseScore), 0u);
}

// Each case spoils one condition and leaves the others met, except that the switch cases carry an
// empty leaderboard list. The last argument turns the case name into part of the test name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, KorGmLeaderboardNoSetUp,
    ::testing::Values(NoSetUpCase{"RemoteSwitchOff", {{"leaderboardEnabled", false}}, true, "[]"},
                      NoSetUpCase{"RemoteSwitchNeverArrives", nlohmann::json::object(), true, "[]"},
                      NoSetUpCase{"ServerSwitchOff", {{"leaderboardEnabled", true}}, false, "[]"},
                      NoSetUpCase{"NoLeaderboards", {{"leaderboardEnabled", true}}, true, std::nullopt},
                      NoSetUpCase{
                          "UnreadableLeaderboards", {{"leaderboardEnabled", true}}, true, "[{\"id\":"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
