/*
 * Runs the leaderboard controller against a scripted server and checks both what it sends and what
 * it keeps. A test scripts the answers first, then logs in or reports a score, lets the app run
 * until a pending flag, a ranking state or a request count changes, and finally compares rows,
 * states and sent form fields. The order matters: an answer has to be scripted before the step
 * that makes the controller ask for it. The server, the app clock and the controller are shared
 * through the fixture, so timers started early in a test still run in its later steps.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeaderboardServerScene.h"
#include "core/CoroutineController.h"
#include "leaderboards/KorLeaderboardController.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardMode.h"
#include "platform/Reachability.h"
#include "services/InternetConnectionController.h"

using engine::LogChannel;
using test::LeaderboardEndpoint;
using test::LeaderboardInfoAnswer;
using test::RankingAnswer;
using test::RankingRowAnswer;

namespace {

// 7 * 24 * 3600 * 1000 = 604,800,000 ms. The LL suffix makes the whole product a long long.
constexpr long long WeekMs = 7LL * 24 * 3600 * 1000;
// The server time that a default login answer carries. Expiry times are written relative to it, so
// LoginTimeMs + 3000 ends three seconds after the login on the server's clock.
const long long LoginTimeMs = test::LoginAnswer{}.serverTime;

// Collects one form field over the requests, in the order they are given. A request without the
// field adds nothing, so the result can be shorter than the list of requests and its positions
// then no longer match.
std::vector<std::string> Values(const std::vector<test::ReceivedRequest>& requests, const std::string& name) {
    std::vector<std::string> values;
    for (const auto& request : requests) {
        for (const auto& [key, value] : request.form) {
            if (key == name) values.push_back(value);
        }
    }
    return values;
}

// The player (4242, score 100) below two rivals.
RankingAnswer RankingOf(int id, std::optional<int> previousRank = std::nullopt) {
    // Without a previousRank the answer carries none, which differs from sending 0. Tests pass 3
    // to tell a rank that came from the server from one that was kept.
    return {id,
            {{.playerId = 1, .rank = 1, .score = 300},
             {.playerId = 2, .rank = 2, .score = 200},
             {.playerId = 4242, .rank = 3, .score = 100}},
            previousRank};
}

// Scores in row order, so a comparison checks the sorting as well as the values. RankingData is
// read without a null check: call it only for a leaderboard that holds a ranking.
std::vector<unsigned> Scores(const Leaderboard& leaderboard) {
    std::vector<unsigned> scores;
    for (const auto& row : leaderboard.RankingData->Players) scores.push_back(row->Score());
    return scores;
}

class LeaderboardControllerFlows : public test::LeaderboardServerScene {
protected:
    // World 10, regional 11 and league 12, all with their rankings.
    void LoginWithRankings() {
        // Scripted before the login, because the login is what leads to the ranking request. The
        // wait looks at league 12 only, the last of the three in the answer.
        server.ScriptRankings({RankingOf(10), RankingOf(11), RankingOf(12)});
        Login(AnswerWith({{.id = 10, .mode = 0}, {.id = 11, .mode = 1}, {.id = 12, .mode = 2}}));
        ASSERT_TRUE(WaitFor(
            [this] { return controller->GetLeaderboard(12)->RankingState == RankingState::Updated; }));
    }
    // Dereferences the lookup directly, so the id must belong to a leaderboard the controller
    // already holds.
    Leaderboard& Board(int id) { return *controller->GetLeaderboard(id); }
    bool WaitUntilNotPending(int id) {
        return WaitFor([this, id] { return !Board(id).Pending(); });
    }
};

// The league ends three seconds after the login. The controller then asks for a refresh by the old
// id, and the answer brings id 2 for the same mode. The refresh answer is scripted once the first
// ranking is in and before those seconds have passed.
TEST_F(LeaderboardControllerFlows, ALeaderboardThatEndsIsRefreshedByModeIntoTheNextSeason) {
    server.ScriptRankings({RankingOf(1)});
    Login(AnswerWith({{.id = 1, .mode = 2, .expiresOn = LoginTimeMs + 3000}}));
    ASSERT_TRUE(WaitFor([this] { return Board(1).RankingState == RankingState::Updated; }));
    // Id 3 has mode 1, which the login did not bring. The controller has no leaderboard to put it
    // into and logs the warning checked below.
    server.ScriptRefresh(std::vector<LeaderboardInfoAnswer>{
        {.id = 2, .mode = 2, .expiresOn = LoginTimeMs + WeekMs}, {.id = 3, .mode = 1}});
    int expired = 0;
    int refreshed = 0;
    engine::Subscription expiring(KorLeaderboardController::LeaderboardExpired,
                                  [&expired](Leaderboard&) { ++expired; });
    engine::Subscription refreshing(KorLeaderboardController::LeaderboardsRefreshed,
                                    [&refreshed] { ++refreshed; });

    ASSERT_TRUE(WaitFor([&refreshed] { return refreshed == 1; }));
    EXPECT_EQ(expired, 1);
    // The request names the ended season by its old id 1; id 2 is known only from the answer.
    EXPECT_EQ(Values(server.Requests(LeaderboardEndpoint::Refresh), "leaderboards"),
              (std::vector<std::string>{"1"}));
    // Looked up by mode, since the id changes with the season. The state is live again, but the
    // ranking is back to NotInitialized until a ranking for id 2 arrives.
    const auto league = controller->GetLeaderboardByMode(2);
    EXPECT_EQ(league->LeaderboardId(), 2);
    EXPECT_EQ(league->State, LeaderboardState::Live);
    EXPECT_EQ(league->RankingState, RankingState::NotInitialized);
    EXPECT_EQ(LeaderboardDataOmbra::Instance().LeagueIds().Values(), (std::vector<int>{2}));
    EXPECT_TRUE(
        log.Contains(LogChannel::Warning, "<color=yellow>Leaderboard with mode: 1 is null!!!</color>"));

    // The new season's first ranking keeps the previous rank of the ranking it replaces.
    league->RankingData->PreviousRank = 9;
    // This answer has no previous rank, so the 9 read afterwards can only come from the ranking
    // that was there before.
    server.ScriptRankings({RankingOf(2)});
    bool answered = false;
    controller->GetLeaderboardData([&answered](bool succeed, const auto&) { answered = succeed; }, true, {2});
    ASSERT_TRUE(WaitFor([&answered] { return answered; }));
    EXPECT_EQ(league->RankingData->PreviousRank, 9);
    // The old end time is long past and the new one is a week away, so another second must not
    // raise the expiry event again.
    app.RunFor(1);
    EXPECT_EQ(expired, 1);
}

// An end time of 0 lies before the server time, so the leaderboard is expired from the start. The
// refresh then waits for the interval instead of going out at once, which keeps a failing server
// from being asked without pause.
TEST_F(LeaderboardControllerFlows, AnInfoEndedOnArrivalIsRetriedAfterTheRefreshInterval) {
    server.Answer(LeaderboardEndpoint::Refresh, {500, ""});
    Login(AnswerWith({{.id = 1, .mode = 2, .expiresOn = 0}}));
    EXPECT_EQ(Board(1).State, LeaderboardState::Expired);
    // Its ranking is still asked for.
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::RankingList, 1));

    // The default interval is 60 seconds: after 59 nothing may have been sent, and at 59 + 1.5 =
    // 60.5 the first refresh is due.
    app.RunFor(59);
    EXPECT_EQ(Sent(LeaderboardEndpoint::Refresh), 0u);
    app.RunFor(1.5);
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::Refresh, 1));
    // The failed refresh is retried after the interval again.
    app.RunFor(61);
    EXPECT_TRUE(WaitForRequests(LeaderboardEndpoint::Refresh, 2));
}

// The score is added locally to all three leaderboards when the win is reported. The answer covers
// 10 and 12 only, so just these two go back to the server's rows, while 11 keeps the local sum.
TEST_F(LeaderboardControllerFlows, AnIncreaseAnswerReplacesTheRankingsItCoversOnly) {
    LoginWithRankings();
    server.ScriptIncrease({RankingOf(10, 3), RankingOf(12, 3)});
    controller->IncreaseScore(250, {10, 11, 12});
    // Waits on 11, the one the answer leaves out: its pending flag has to be cleared too.
    ASSERT_TRUE(WaitUntilNotPending(11));

    EXPECT_EQ(Values(server.Requests(LeaderboardEndpoint::IncreaseScore), "deltaScore"),
              (std::vector<std::string>{"250"}));
    for (const int id : {10, 12}) {
        EXPECT_EQ(Board(id).RankingState, RankingState::Updated);
        // The server still reports 100 for the player. Its rows replace the local 350 and are not
        // added to it.
        EXPECT_EQ(Scores(Board(id)), (std::vector<unsigned>{300, 200, 100}));
        EXPECT_EQ(Board(id).PlayerPreviousRank(), 3);
    }
    // The regional ranking keeps its local increase.
    EXPECT_EQ(Board(11).RankingState, RankingState::IncreasedWithNoChange);
    // 100 + 250 = 350 beats the rival's 300, so the rows are sorted again and the player moves
    // from rank 3 to rank 1.
    EXPECT_EQ(Scores(Board(11)), (std::vector<unsigned>{350, 300, 200}));
    EXPECT_EQ(Board(11).GetPlayerRank(), 1);
}

TEST_F(LeaderboardControllerFlows, AnEmptyOrUnreadableIncreaseAnswerMarksEveryLeaderboardUnchanged) {
    LoginWithRankings();
    // With the timers from the login used up, the expiry seen at the end of the test has to come
    // from a later one.
    app.RunFor(61);  // the data-expiry timers of the rankings end
    RankingAnswer broken = RankingOf(11);
    // Only the first row of ranking 11 is broken. Ranking 10 stands before it in the answer, and
    // 12 is not in the answer at all.
    broken.players[0].playerData = "{broken";
    server.ScriptIncrease({RankingOf(10, 3), broken});
    controller->IncreaseScore(250, {10, 11, 12});
    ASSERT_TRUE(WaitUntilNotPending(12));

    // The world ranking came before the broken row: the server's rows stay.
    EXPECT_EQ(Scores(Board(10)), (std::vector<unsigned>{300, 200, 100}));
    // The world ranking gets this state too, although its rows came from the server: one
    // unreadable row makes the whole answer count as invalid.
    for (const int id : {10, 11, 12}) EXPECT_EQ(Board(id).RankingState, RankingState::IncreasedWithNoChange);
    EXPECT_EQ(Scores(Board(12)), (std::vector<unsigned>{350, 300, 200}));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "<color=yellow>IncreaseScore response is invalid\n"));

    server.ScriptIncrease({});
    controller->IncreaseScore(100, {12});
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::IncreaseScore, 2));
    ASSERT_TRUE(WaitUntilNotPending(12));
    // The local increases add up over both wins: 100 + 250 + 100 = 450.
    EXPECT_EQ(Scores(Board(12)), (std::vector<unsigned>{450, 300, 200}));
    EXPECT_EQ(Board(12).RankingState, RankingState::IncreasedWithNoChange);
    // The empty answer starts the data-expiry timer.
    app.RunFor(61);
    EXPECT_EQ(Board(12).RankingState, RankingState::DataExpired);
}

// A win while an increase request runs is sent after its answer, merged with any other such win.
// This replaces the old rule under which the runner refused that request and its delta was lost.
TEST_F(LeaderboardControllerFlows, WinsDuringAnIncreaseRequestAreSentTogetherAfterItsAnswer) {
    LoginWithRankings();
    // The delay keeps the first request open long enough for the next two wins to fall into it.
    server.ScriptIncrease({}, 0.3);
    controller->IncreaseScore(100, {12});
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::IncreaseScore, 1));
    controller->IncreaseScore(50, {12});
    controller->IncreaseScore(25, {10, 12});
    // League 12 is pending through the running request. World 10 belongs only to the waiting win,
    // so it is not marked until its own request goes out.
    EXPECT_TRUE(Board(12).Pending());
    EXPECT_FALSE(Board(10).Pending());

    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::IncreaseScore, 2));
    const auto requests = server.Requests(LeaderboardEndpoint::IncreaseScore);
    EXPECT_EQ(Values(requests, "deltaScore"), (std::vector<std::string>{"100", "75"}));
    // The merged ids keep the order in which they first came, without duplicates: 12 from the
    // first waiting win, then 10 from the second.
    EXPECT_EQ(Values(requests, "leaderboards"), (std::vector<std::string>{"12", "12,10"}));
    ASSERT_TRUE(WaitUntilNotPending(10));
    // 100 + 100 + 75 = 275, between the rivals with 300 and 200. No win is lost or counted twice.
    EXPECT_EQ(Scores(Board(12)), (std::vector<unsigned>{300, 275, 200}));
    EXPECT_FALSE(log.Contains("Coroutine ALREADY exists! Key: IncreaseScoreRoutine"));
}

// The callback must be held back until the open ranking request is answered, and then run exactly
// once for the whole list of ids.
TEST_F(LeaderboardControllerFlows, ViewDataWaitsForEveryPendingLeaderboard) {
    server.ScriptRankings({RankingOf(10), RankingOf(12)}, 0.3);
    Login(AnswerWith({{.id = 10, .mode = 0}, {.id = 11, .mode = 1}, {.id = 12, .mode = 2}}));
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::RankingList, 1));
    ASSERT_TRUE(Board(12).Pending());

    int calls = 0;
    std::optional<LeaderboardParamsList> received;
    controller->GetLeaderboardData(
        [&](bool succeed, const std::optional<LeaderboardParamsList>& params) {
            ++calls;
            EXPECT_TRUE(succeed);
            received = params;
        },
        true, {10, 11, 12});
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(WaitUntilNotPending(12));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received && received->size() == 3u);
    // The received list follows the order of the requested ids, so index 2 is league 12 and index
    // 1 is regional 11.
    const LeaderboardParams& league = *(*received)[2];
    EXPECT_EQ(league.RankingState, RankingState::Updated);
    EXPECT_EQ(league.LeaderboardEntryData.size(), 3u);
    // PlayerIndex counts from 0, so rank 3 is index 2.
    EXPECT_EQ(league.PlayerIndex, 2);
    EXPECT_EQ(league.PromotionRank, 3);
    // The regional ranking did not come: no rows.
    EXPECT_EQ((*received)[1]->RankingState, RankingState::NotInitialized);
    EXPECT_TRUE((*received)[1]->LeaderboardEntryData.empty());

    // Nothing pending and nothing to ask for: at once, without a request.
    controller->GetLeaderboardData([&calls](bool, const auto&) { ++calls; }, true, {10, 12});
    // Checked without letting the app run in between: the callback has to fire inside the call
    // itself.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Sent(LeaderboardEndpoint::RankingList), 1u);
}

// A ranking request and an increase request are open for the same leaderboard. The increase answer
// comes first and clears the flag; the slower ranking answer must not raise AfterPending a second
// time.
TEST_F(LeaderboardControllerFlows, OneAnswerClearsThePendingFlagOfBothRequestKinds) {
    server.ScriptRankings({RankingOf(12)}, 0.5);
    server.ScriptIncrease({RankingOf(12, 3)});
    Login(AnswerWith({{.id = 12, .mode = 2}}));
    ASSERT_TRUE(WaitForRequests(LeaderboardEndpoint::RankingList, 1));
    int released = 0;
    engine::Subscription counting(Board(12).AfterPending,
                                  [&released](int, RankingState, LeaderboardState) { ++released; });
    controller->IncreaseScore(10, {12});

    ASSERT_TRUE(
        WaitFor([this] { return Sent(LeaderboardEndpoint::IncreaseScore) == 1 && !Board(12).Pending(); }));
    // Waits for the ranking routine to end as well. Otherwise the count would be read before the
    // late answer had a chance to raise the event again.
    ASSERT_TRUE(
        WaitFor([this] { return !CoroutineController::IsCoroutineRunning("UpdateRankingListsRoutine"); }));
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Board(12).RankingState, RankingState::Updated);
}

// Tries each obstacle in turn: no leaderboard before the login, a delta of 0, an expired
// leaderboard, and no connection. The request count is checked once at the end, so it covers all
// four.
TEST_F(LeaderboardControllerFlows, NoIncreaseIsSentWithoutADeltaAConnectionOrALiveLeaderboard) {
    controller->IncreaseScore(100, {12});
    LoginWithRankings();
    controller->IncreaseScore(0, {12});
    Board(10).State = LeaderboardState::Expired;
    controller->IncreaseScore(100, {10});
    platform::Reachability::Force(platform::ReachabilityLevel::NotReachable);
    // Gives the connection controller time to notice the forced change; the assertion after it
    // confirms that it did.
    app.RunFor(1.5);
    ASSERT_FALSE(InternetConnectionController::HasConnection());
    controller->IncreaseScore(100, {12});
    // Leaves time for a request to reach the server before the count is taken.
    app.RunFor(0.5);
    EXPECT_EQ(Sent(LeaderboardEndpoint::IncreaseScore), 0u);
    EXPECT_FALSE(Board(12).Pending());
}

}  // namespace
