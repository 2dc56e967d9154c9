/*
 * Keeps one leaderboard's info, state and ranking, and lets callers wait for a running request.
 * UpdateLeaderboard takes a new info and works out the state from its expiry date, and
 * UpdateRanking takes the rows and starts a timer that later marks them as out of date.
 * DoAfterRankingUpdate holds actions back while the pending flag is set, and SetPending releases
 * them through AfterPending.
 */
#include "leaderboards/Leaderboard.h"

#include <chrono>
#include <utility>

#include "core/CoroutineController.h"
#include "engine/Log.h"
#include "gamedata/LeaderboardConfig.h"
#include "services/OstGm.h"

namespace {

double SecondsUntil(DateTime date) {
    return std::chrono::duration<double>(date - OstGm::ServerTimeNow()).count();
}

}  // namespace

Leaderboard::Leaderboard() : Log("Leaderboard", DebugLevels::Debug) {}

void Leaderboard::SetPending(bool value) {
    if (_pending && !value) {
        // A handler that calls DoAfterRankingUpdate from inside this raise still finds the flag
        // set, so its action is registered instead of run at once.
        AfterPending.Raise(Data.Id, RankingState, State);
        _pending = false;
        return;
    }
    _pending = value;
}

int Leaderboard::PlayerPreviousRank() const {
    return RankingData ? RankingData->PreviousRank : 0;
}

std::string Leaderboard::ExpireLeaderboardRankingDataKey() const {
    return "ExpireLeaderboardRankingData_" + std::to_string(Data.Mode);
}

Leaderboard& Leaderboard::UpdateLeaderboard(const LeaderboardInfo& info) {
    // Must be read before the state changes below, since it tells a renewed leaderboard from one
    // that was live all along.
    const bool wasExpired = State == LeaderboardState::Expired;
    Data = info;
    RemainingSeconds = SecondsUntil(Data.ExpiresOn);
    if (IsExpired(Data.ExpiresOn)) {
        State = LeaderboardState::Expired;
        InitiallyExpired.Raise();
    } else if (wasExpired) {
        // The held ranking belongs to the ended leaderboard.
        State = LeaderboardState::Live;
        // RankingData itself stays, so the rank getters read the old rows until UpdateRanking
        // replaces them.
        RankingState = RankingState::NotInitialized;
    }
    return *this;
}

bool Leaderboard::IsExpired(DateTime date) const {
    // A date 5 seconds back gives -5 and counts as expired; exactly 0 does not.
    return SecondsUntil(date) < 0.0;
}

Leaderboard& Leaderboard::UpdateRanking(LeaderboardRankingData data) {
    RankingData = std::move(data);
    RankingState = RankingState::Updated;
    RefreshStateInfo();
    return *this;
}

void Leaderboard::RefreshStateInfo() {
    const std::string key = ExpireLeaderboardRankingDataKey();
    if (CoroutineController::IsCoroutineRunning(key)) return;
    // The timer holds no ownership, so a leaderboard dropped meanwhile is freed and the callback
    // does nothing.
    std::weak_ptr<Leaderboard> self = weak_from_this();
    CoroutineController::DoAfterGivenTime(
        LeaderboardConfig::Instance().LeaderboardDataExpireDuration(),
        [self] {
            const auto leaderboard = self.lock();
            // A ranking discarded by UpdateLeaderboard while the timer ran must stay
            // NotInitialized.
            if (leaderboard && leaderboard->RankingState != RankingState::NotInitialized)
                leaderboard->RankingState = RankingState::DataExpired;
        },
        key);
}

int Leaderboard::GetPlayerIndexById(std::int64_t playerId) const {
    if (!RankingData) {
        Log.Debug("<color=yellow>Ranking data doesn't initialized</color>");
        return -1;
    }
    const auto& players = RankingData->Players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i]->PlayerId() == playerId) return static_cast<int>(i);
    }
    return -1;
}

int Leaderboard::GetPlayerRank() const {
    if (!RankingData) {
        engine::Log::Warning("<color=yellow>Ranking data is not initialized</color>");
        return -1;
    }
    const auto& players = RankingData->Players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The rank is the position in the list, so it relies on the row order and tied rows get
        // different ranks.
        if (players[i]->IsPlayer()) return static_cast<int>(i) + 1;
    }
    engine::Log::Warning("<color=yellow>Player not found in the ranking data</color>");
    return -1;
}

void Leaderboard::DoAfterRankingUpdate(RankingUpdateAction action) {
    if (!action) return;
    if (!_pending) {
        action(RankingState, State);
        return;
    }
    AfterPending.Once([action = std::move(action)](int, ::RankingState rankingState, LeaderboardState state) {
        action(rankingState, state);
    });
}
