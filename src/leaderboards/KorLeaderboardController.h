#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/OstLog.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "leaderboards/IncreaseScoreDTO.h"
#include "leaderboards/Leaderboard.h"
#include "leaderboards/LeaderboardEntryModel.h"
#include "leaderboards/LeaderboardInfo.h"
#include "leaderboards/LeaderboardInfoDTO.h"
#include "leaderboards/LeaderboardParams.h"
#include "leaderboards/LeaderboardProfile.h"
#include "leaderboards/LeaderboardRankingDTO.h"
#include "leaderboards/LeaderboardRankingData.h"

class LeaderboardControllerOmbra;

// Owns the player's leaderboards at run time: takes the infos of the login answer, keeps one
// Leaderboard per info, asks the server for fresh infos, rankings and score increases, counts each
// leaderboard's time down and builds the screens' view data. The scene's instance is the game's
// LeaderboardControllerOmbra.
class KorLeaderboardController : public SingletonBehaviour<LeaderboardControllerOmbra> {
public:
    using Action = std::function<void()>;
    using LeaderboardDataCallback =
        std::function<void(bool succeed, const std::optional<LeaderboardParamsList>& params)>;

    static constexpr const char* UpdateRankingsRoutineKey = "UpdateRankingListsRoutine";
    static constexpr const char* IncreaseScoreRoutineKey = "IncreaseScoreRoutine";
    static constexpr const char* RefreshRoutineKey = "RefreshLeaderboards";
    static constexpr const char* TryRefreshRoutineKey = "TryRefreshLeaderboards";

    // Set once the leaderboard collection has been set.
    static inline bool IsInitialized = false;
    // Raised once, when the collection has been set.
    static inline engine::Event<> Initialized;
    // Raised when a live leaderboard's time runs out, before the refresh request.
    static inline engine::Event<Leaderboard&> LeaderboardExpired;
    // Raised after a non-empty refresh answer was applied.
    static inline engine::Event<> LeaderboardsRefreshed;

    static const OstLog& Log();
    static bool IsEnabled() { return IsInitialized; }
    // At once when initialised, else once on the next Initialized.
    static void DoAfterInitialized(Action action);
    // The index of the first row whose rank is neither the rank of the row before nor one more; -1
    // when none or fewer than two rows.
    static int SeparationIndex(const LeaderboardRankingData& data);

    virtual void SetLeaderboardCollection(const std::vector<LeaderboardInfoDTO>& infos);

    // Logs an error and gives none for an id that is not held.
    std::shared_ptr<Leaderboard> GetLeaderboard(int id) const;
    std::shared_ptr<Leaderboard> GetLeaderboardByMode(int mode) const;
    // -1 when none.
    int GetLeaderboardId(int mode) const;

    void RefreshLeaderboards();
    void UpdateRankingList(const std::vector<int>& ids);
    // A delta given while an increase request runs is sent, added to any other such delta, after
    // that request's answer.
    void IncreaseScore(std::int64_t delta, const std::vector<int>& ids);
    // Calls back with (true, params in the order of the ids) once none of the leaderboards is
    // pending; (false, none) when not enabled, without ids, or when the view data cannot be built.
    void GetLeaderboardData(LeaderboardDataCallback callback, bool tryUpdate, const std::vector<int>& ids);
    // None when a leaderboard that should have rows holds no ranking data.
    std::optional<LeaderboardParamsList> GetLeaderboardParams(const std::vector<int>& ids);
    void DoAfterLeaderboardUpdate(int id, Leaderboard::RankingUpdateAction action);
    // Raises the player's score in the held ranking and sorts it again; scores stay within 0 and
    // 2^32 - 1.
    void IncreaseScoreLocal(Leaderboard& leaderboard, std::int64_t delta, std::int64_t playerId);

    virtual std::shared_ptr<LeaderboardEntryModel> GetLeaderboardEntryParam(const Leaderboard& leaderboard,
                                                                            const LeaderboardProfile& row);
    virtual int GetReward(const Leaderboard& leaderboard, int rank);

protected:
    void OnAwake() override;
    void Update() override;

    virtual void InitializeLeaderboards(const std::vector<LeaderboardInfoDTO>& infos);
    virtual void OnUpdateRankingList(const std::optional<std::vector<LeaderboardRankingDTO>>& answer,
                                     const std::vector<int>& ids);
    virtual void OnIncreaseScore(const std::optional<std::vector<IncreaseScoreDTO>>& answer,
                                 const std::vector<int>& ids);
    virtual void OnRefreshLeaderboards(const std::optional<std::vector<LeaderboardInfoDTO>>& answer,
                                       const std::vector<int>& ids);
    virtual void OnLeaderboardInitiallyExpired();

private:
    void SendQueuedIncrease();

    std::vector<std::shared_ptr<Leaderboard>> _leaderboards;
    std::vector<LeaderboardInfo> _leaderboardInfos;
    std::vector<engine::Subscription> _expirySubscriptions;
    // Given while an increase request ran; sent after its answer.
    std::int64_t _queuedDelta = 0;
    std::vector<int> _queuedIds;
};
