/*
 * Checks a leaderboard's state on the player's side, with rows built by hand and no server: local
 * score changes, expiry, the age of the ranking data and actions that wait for a pending update.
 * An info and a ranking are applied to a Leaderboard, the controller or the passing of time
 * changes it, and the tests read its rows and its two states. Those states are separate but
 * linked, since an expired leaderboard that comes alive again loses its ranking state. The app
 * comes with the fixture because timers run on its time.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/OstLog.h"
#include "engine/HeadlessApp.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardProfileOmbra.h"
#include "leaderboards/LeaderboardSort.h"
#include "services/OstGm.h"
#include "support/LogCapture.h"

namespace {

constexpr std::int64_t Me = 99;

LeaderboardInfo InfoEndingIn(double seconds, int mode = 2) {
    LeaderboardInfo info;
    info.Id = 7;
    info.Mode = mode;
    // Counted from the moment of the call, so the remaining time read later is slightly less and
    // needs a tolerance.
    info.ExpiresOn = OstGm::ServerTimeNow().AddSeconds(seconds);
    return info;
}

// Rows with these scores, ranked 1, 2, ... in this order; the player's id is Me.
LeaderboardRankingData Ranking(const std::vector<std::uint32_t>& scores, std::size_t playerRow) {
    LeaderboardRankingData data;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        auto row = std::make_shared<LeaderboardProfileOmbra>();
        // A playerRow past the end, such as 5 with two rows, matches no index and leaves Me out of
        // the ranking.
        row->SetData(i == playerRow ? Me : static_cast<std::int64_t>(i + 1),
                     static_cast<std::uint32_t>(i + 1), scores[i], "P", 0, "GB", 0);
        data.Players.push_back(row);
    }
    return data;
}

// Keeps the stored order, which is what shows the sorting. RankingData must be set, as nothing
// checks it here.
std::vector<std::uint32_t> Scores(const Leaderboard& leaderboard) {
    std::vector<std::uint32_t> scores;
    for (const auto& row : leaderboard.RankingData->Players) scores.push_back(row->Score());
    return scores;
}

std::vector<std::uint32_t> Ranks(const Leaderboard& leaderboard) {
    std::vector<std::uint32_t> ranks;
    for (const auto& row : leaderboard.RankingData->Players) ranks.push_back(row->Rank());
    return ranks;
}

class LeaderboardLocalState : public ::testing::Test {
protected:
    std::shared_ptr<Leaderboard> LeaderboardWith(const std::vector<std::uint32_t>& scores,
                                                 std::size_t playerRow) {
        auto leaderboard = std::make_shared<Leaderboard>();
        // The info goes first, because one that revives an expired leaderboard resets the ranking
        // state to NotInitialized.
        leaderboard->UpdateLeaderboard(InfoEndingIn(3600));
        leaderboard->UpdateRanking(Ranking(scores, playerRow));
        return leaderboard;
    }
    // Created on first use, so tests that need no controller run without one.
    KorLeaderboardController& Controller() {
        if (!_controller)
            _controller =
                &app.GetScene().CreateObject("Leaderboards").AddComponent<LeaderboardControllerOmbra>();
        return *_controller;
    }

    engine::HeadlessApp app;

private:
    LeaderboardControllerOmbra* _controller = nullptr;
};

TEST_F(LeaderboardLocalState, ALocalIncreaseMovesThePlayerUpAndKeepsTheRanksWithThePlaces) {
    // The player's score changes, then the rows are sorted from high to low. 100 + 250 = 350 goes
    // from last to first; 300 - 250 = 50 goes from first to last. In the last case a delta of 0
    // still sorts the whole list, and the player's score of 1 ends at index 2.
    const struct {
        std::vector<std::uint32_t> scores;
        std::size_t playerRow;
        std::int64_t delta;
        std::vector<std::uint32_t> sorted;
        std::size_t playerIndex;
    } cases[] = {
        {{300, 200, 100}, 2, 250, {350, 300, 200}, 0},
        // A tie does not pass the row above.
        {{300, 200, 100}, 2, 100, {300, 200, 200}, 2},
        {{300, 200, 100}, 0, -250, {200, 100, 50}, 2},
        {{1, 2, 3}, 0, 0, {3, 2, 1}, 2},
    };
    for (const auto& c : cases) {
        const auto leaderboard = LeaderboardWith(c.scores, c.playerRow);
        Controller().IncreaseScoreLocal(*leaderboard, c.delta, Me);
        EXPECT_EQ(Scores(*leaderboard), c.sorted);
        // Ranks are given out again by place, so the moved rows do not keep their old ones.
        EXPECT_EQ(Ranks(*leaderboard), (std::vector<std::uint32_t>{1, 2, 3}));
        EXPECT_EQ(leaderboard->GetPlayerIndexById(Me), static_cast<int>(c.playerIndex));
        EXPECT_EQ(leaderboard->RankingState, RankingState::Updated);
    }
}

TEST_F(LeaderboardLocalState, ALocalIncreaseStaysWithinTheUnsignedRange) {
    constexpr std::uint32_t top = std::numeric_limits<std::uint32_t>::max();
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    // Results stop at the ends of the range instead of wrapping: 10 - 50 gives 0, and a sum past
    // the top gives the top, even with the extreme 64-bit deltas. 16777216 is 2 to the power of
    // 24; adding 1 needs a 25th bit, so a float rounds back to the same value.
    const struct {
        std::uint32_t score;
        std::int64_t delta;
        std::uint32_t result;
    } cases[] = {
        {top - 295, 1000, top},
        {10, -50, 0},
        {top, huge, top},
        {10, std::numeric_limits<std::int64_t>::min(), 0},
        // Single precision keeps 24 bits.
        {16777216, 1, 16777216},
    };
    for (const auto& c : cases) {
        const auto leaderboard = LeaderboardWith({c.score}, 0);
        Controller().IncreaseScoreLocal(*leaderboard, c.delta, Me);
        EXPECT_EQ(Scores(*leaderboard), (std::vector<std::uint32_t>{c.result}))
            << c.score << " + " << c.delta;
    }
}

TEST_F(LeaderboardLocalState, ALocalIncreaseWithoutThePlayersRowChangesNothing) {
    OstLog::IsDebugModeOn = true;
    test::LogCapture log;
    const auto leaderboard = LeaderboardWith({300, 200}, 5);
    Controller().IncreaseScoreLocal(*leaderboard, 500, Me);
    // The missing player is logged as an error, and the rows keep their scores and order.
    EXPECT_EQ(Scores(*leaderboard), (std::vector<std::uint32_t>{300, 200}));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error,
                             "<color=yellow>Can not find player (0) in leaderboard with id 7.</color>"));
}

TEST_F(LeaderboardLocalState, AnInfoPastItsExpiryExpiresTheLeaderboardEveryTimeItIsApplied) {
    Leaderboard leaderboard;
    int raised = 0;
    engine::Subscription counting(leaderboard.InitiallyExpired, [&raised] { ++raised; });
    // The default expiry lies more than 1e10 seconds, over 300 years, in the past.
    LeaderboardInfo ended;
    leaderboard.UpdateLeaderboard(ended);
    leaderboard.UpdateLeaderboard(ended);
    EXPECT_EQ(leaderboard.State, LeaderboardState::Expired);
    EXPECT_LT(leaderboard.RemainingSeconds, -1e10);
    // Raised on the second call too, although the leaderboard had already expired.
    EXPECT_EQ(raised, 2);

    // Set by hand so that the reset on the change from Expired to Live shows.
    leaderboard.RankingState = RankingState::Updated;
    leaderboard.UpdateLeaderboard(InfoEndingIn(60));
    EXPECT_EQ(leaderboard.State, LeaderboardState::Live);
    EXPECT_EQ(leaderboard.RankingState, RankingState::NotInitialized);
    EXPECT_NEAR(leaderboard.RemainingSeconds, 60.0, 0.01);

    // A live leaderboard keeps its ranking state.
    leaderboard.RankingState = RankingState::Updated;
    leaderboard.UpdateLeaderboard(InfoEndingIn(120));
    EXPECT_EQ(leaderboard.RankingState, RankingState::Updated);
}

TEST_F(LeaderboardLocalState, TheDataExpiryTimerCountsFromTheFirstUpdateOfASeries) {
    const auto leaderboard = LeaderboardWith({100}, 0);
    app.RunFor(30);
    // This update at 30 s does not restart the timer. At 59.5 s the ranking still counts as
    // updated, and at 60.5 s, a minute after the first update, its data has expired.
    leaderboard->UpdateRanking(Ranking({200}, 0));
    app.RunFor(29.5);
    EXPECT_EQ(leaderboard->RankingState, RankingState::Updated);
    app.RunFor(1);
    EXPECT_EQ(leaderboard->RankingState, RankingState::DataExpired);

    // A timer that ends while the leaderboard has no usable ranking leaves it so.
    leaderboard->RefreshStateInfo();
    leaderboard->RankingState = RankingState::NotInitialized;
    // Longer than the 60 s timer, so it has run out by the check.
    app.RunFor(61);
    EXPECT_EQ(leaderboard->RankingState, RankingState::NotInitialized);
}

TEST_F(LeaderboardLocalState, AWaitingActionRunsOnceWhenThePendingFlagClears) {
    Leaderboard leaderboard;
    std::vector<RankingState> seen;
    auto record = [&seen](RankingState state, LeaderboardState) { seen.push_back(state); };
    // Nothing is pending, so the action runs within the call.
    leaderboard.DoAfterRankingUpdate(record);
    EXPECT_EQ(seen, (std::vector{RankingState::NotInitialized}));

    leaderboard.SetPending(true);
    bool pendingWhileRaised = false;
    engine::Subscription watching(leaderboard.AfterPending, [&](int, RankingState, LeaderboardState) {
        pendingWhileRaised = leaderboard.Pending();
    });
    leaderboard.DoAfterRankingUpdate(record);
    // Changed after the action was queued: the action has to see the state at the time the flag
    // clears, not the one it was queued with.
    leaderboard.RankingState = RankingState::IncreasedWithNoChange;
    leaderboard.SetPending(false);
    // A second round of pending shows that the action was dropped after its first run.
    leaderboard.SetPending(true);
    leaderboard.SetPending(false);
    EXPECT_EQ(seen, (std::vector{RankingState::NotInitialized, RankingState::IncreasedWithNoChange}));
    // The flag is still set while AfterPending is raised and reads as cleared once SetPending
    // returns.
    EXPECT_TRUE(pendingWhileRaised);
    EXPECT_FALSE(leaderboard.Pending());
}

TEST_F(LeaderboardLocalState, PlayerRankAndSeparationIndexReadTheRows) {
    const auto leaderboard = LeaderboardWith({300, 200, 100}, 1);
    EXPECT_EQ(leaderboard->GetPlayerIndexById(Me), 1);
    EXPECT_EQ(leaderboard->GetPlayerIndexById(12345), -1);
    EXPECT_EQ(KorLeaderboardController::SeparationIndex(*leaderboard->RankingData), -1);

    LeaderboardRankingData gap = Ranking({5, 4, 3, 2}, 0);
    // The ranks now read 1, 2, 40, 4. The first row that does not follow on from the one above is
    // at index 2, and that is the separation; unbroken ranks give -1.
    gap.Players[2]->SetData(3, 40, 3, "P", 0, "GB");
    EXPECT_EQ(KorLeaderboardController::SeparationIndex(gap), 2);
    // Without a ranking the search gives the same -1 as for an unknown id.
    EXPECT_EQ(Leaderboard().GetPlayerIndexById(Me), -1);
}

}  // namespace
