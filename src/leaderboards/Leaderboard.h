#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "leaderboards/LeaderboardInfo.h"
#include "leaderboards/LeaderboardRankingData.h"
#include "leaderboards/LeaderboardState.h"
#include "leaderboards/RankingState.h"

// Everything the game knows about one leaderboard the player takes part in. The controller makes
// and owns it and drives its changes.
class Leaderboard : public std::enable_shared_from_this<Leaderboard> {
public:
    using RankingUpdateAction = std::function<void(::RankingState, LeaderboardState)>;

    Leaderboard();
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    // Raised with (id, ranking state, state) when the pending flag goes from true to false.
    engine::Event<int, ::RankingState, LeaderboardState> AfterPending;
    // Raised each time an applied info is already past its expiry.
    engine::Event<> InitiallyExpired;

    LeaderboardState State = LeaderboardState::Live;
    ::RankingState RankingState = ::RankingState::NotInitialized;
    LeaderboardInfo Data;
    // None until the first ranking.
    std::optional<LeaderboardRankingData> RankingData;
    // Seconds until Data.ExpiresOn; the controller lowers it every frame.
    double RemainingSeconds = 0.0;
    OstLog Log;

    int LeaderboardId() const { return Data.Id; }
    bool Pending() const { return _pending; }
    // Clearing a set flag raises AfterPending first, while the flag still reads true.
    void SetPending(bool value);
    // 0 without ranking data.
    int PlayerPreviousRank() const;
    int PlayerRank() const { return GetPlayerRank(); }
    // "ExpireLeaderboardRankingData_" + the mode: one data-expiry timer per mode.
    std::string ExpireLeaderboardRankingDataKey() const;

    Leaderboard& UpdateLeaderboard(const LeaderboardInfo& info);
    // The date lies before OstGm::ServerTimeNow.
    bool IsExpired(DateTime date) const;
    Leaderboard& UpdateRanking(LeaderboardRankingData data);
    // Starts the data-expiry timer unless it runs.
    void RefreshStateInfo();
    // -1 when none (or no ranking data).
    int GetPlayerIndexById(std::int64_t playerId) const;
    // The own row's index + 1; -1 when none.
    int GetPlayerRank() const;
    // At once when not pending, else once when the pending flag clears.
    void DoAfterRankingUpdate(RankingUpdateAction action);

private:
    bool _pending = false;
};
