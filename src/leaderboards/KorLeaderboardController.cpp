/*
 * Keeps the leaderboards, counts down their time and applies the server's answers to them. Infos
 * arrive from the login or a refresh, rankings are then fetched for the leaderboards that need
 * them, and score increases go out one request at a time with later ones queued. Each request kind
 * runs under its own routine key, which is checked before a start so that two of a kind do not
 * overlap. A leaderboard is marked pending before a ranking or increase request and unmarked by
 * the answer handler, on failure too. LeagueIds maps each mode to its current id and has to follow
 * every new info.
 */
#include "leaderboards/KorLeaderboardController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "core/KorTypeMapper.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/KorGmLeaderboard.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardSort.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"

namespace {

// Adds without wrapping. Overflow needs two operands of the same sign, so the sign of b alone
// tells which limit was passed.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The single-precision score of the local increase, kept within 0 and 2^32 - 1.
std::uint32_t IncreasedScore(std::uint32_t score, std::int64_t delta) {
    // This is 2^32, the nearest float to 2^32 - 1, which a float cannot hold exactly.
    constexpr float top = 4294967296.0f;
    // A float keeps 24 significant bits, so large scores are rounded: 16777216 plus 1 stays
    // 16777216. A sum below zero, such as 5 plus -9, becomes 0.
    const float sum = std::clamp(static_cast<float>(SaturatingAdd(score, delta)), 0.0f, top);
    // A sum of 2^32 must be caught before the cast, because converting a float outside the
    // target's range is undefined.
    return sum >= top ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(sum);
}

// UpdateRankingList asks the server only for leaderboards in these states; in any other state the
// ranking at hand is kept.
bool NeedsRanking(RankingState state) {
    return state == RankingState::NotInitialized || state == RankingState::DataExpired ||
           state == RankingState::IncreasedWithNoChange;
}

// The first match wins. The pointer leads into the given vector, so it must not outlive the
// answer.
template <typename T>
const T* FindRanking(const std::vector<T>& rankings, int id) {
    const auto found = std::find_if(rankings.begin(), rankings.end(),
                                    [id](const T& ranking) { return ranking.LeaderBoardId() == id; });
    return found == rankings.end() ? nullptr : &*found;
}

ObservableDict<int, int>& LeagueIds() {
    return LeaderboardDataOmbra::Instance().LeagueIds();
}

bool HasConnection() {
    return InternetConnectionController::HasConnection();
}

}  // namespace

const OstLog& KorLeaderboardController::Log() {
    static const OstLog log("LeaderboardControllerOmbra", DebugLevels::Debug);
    return log;
}

void KorLeaderboardController::DoAfterInitialized(Action action) {
    if (IsInitialized) {
        action();
        return;
    }
    // The event is raised for each collection that is set, but Once limits the action to the next
    // raise.
    Initialized.Once(std::move(action));
}

// Finds the first row that does not follow on from the one above. Ranks 1, 2, 3, 57, 58 give 3,
// the index of rank 57; ranks 1, 2, 2, 3 give -1, since equal ranks are no gap. The rows must be
// in rank order, as a falling rank counts as a gap too.
int KorLeaderboardController::SeparationIndex(const LeaderboardRankingData& data) {
    const auto& rows = data.Players;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // 64 bits keep previous + 1 from wrapping when the rank type is narrower.
        const std::uint64_t previous = rows[i - 1]->Rank();
        const std::uint64_t rank = rows[i]->Rank();
        if (rank != previous && rank != previous + 1) return static_cast<int>(i);
    }
    return -1;
}

void KorLeaderboardController::OnAwake() {
    // Called for its side effect: the first access creates the client, whose constructor registers
    // the mappers and hooks the login.
    KorGmLeaderboard::Instance();
}

void KorLeaderboardController::SetLeaderboardCollection(const std::vector<LeaderboardInfoDTO>& infos) {
    InitializeLeaderboards(infos);
    // Set before the event is raised, so a handler that calls DoAfterInitialized has its action
    // run at once instead of waiting for another raise.
    IsInitialized = true;
    Initialized.Raise();
}

void KorLeaderboardController::InitializeLeaderboards(const std::vector<LeaderboardInfoDTO>& infos) {
    const auto mapper = KorTypeMapper::GetMapper<LeaderboardInfoDTO, LeaderboardInfo>();
    _leaderboardInfos.clear();
    for (const LeaderboardInfoDTO& dto : infos) _leaderboardInfos.push_back(mapper->Map(dto));

    LeagueIds().Clear();
    std::vector<int> ids;
    for (const LeaderboardInfo& info : _leaderboardInfos) {
        LeagueIds().SetItem(info.Mode, info.Id);
        auto leaderboard = std::make_shared<Leaderboard>();
        // Subscribed before UpdateLeaderboard, so that an expiry reported during that first update
        // is heard.
        _expirySubscriptions.emplace_back(leaderboard->InitiallyExpired,
                                          [this] { OnLeaderboardInitiallyExpired(); });
        leaderboard->UpdateLeaderboard(info);
        _leaderboards.push_back(std::move(leaderboard));
        ids.push_back(info.Id);
    }
    // Put off because this can run inside the client's SetUp, which marks the client as set up
    // only after this call returns; a request sent right now would be refused.
    CoroutineController::DoAfterFixedUpdate(*this, [this, ids] { UpdateRankingList(ids); });
}

void KorLeaderboardController::Update() {
    if (!IsInitialized) return;
    // Unscaled time keeps the countdown going while the game is paused or slowed.
    const double elapsed = engine::Time::UnscaledDeltaTime();
    for (const auto& leaderboard : _leaderboards) {
        leaderboard->RemainingSeconds -= elapsed;
        // The Expired state doubles as the mark that the end was handled, so the event is not
        // raised again on each following frame.
        if (leaderboard->RemainingSeconds > 0.0 || leaderboard->State == LeaderboardState::Expired) continue;
        leaderboard->State = LeaderboardState::Expired;
        LeaderboardExpired.Raise(*leaderboard);
        // A delayed refresh still waiting is replaced by the immediate one below; left running, it
        // would send a second refresh later.
        if (CoroutineController::IsCoroutineRunning(TryRefreshRoutineKey))
            CoroutineController::StopCoroutine(TryRefreshRoutineKey);
        RefreshLeaderboards();
    }
}

std::shared_ptr<Leaderboard> KorLeaderboardController::GetLeaderboard(int id) const {
    for (const auto& leaderboard : _leaderboards) {
        if (leaderboard->LeaderboardId() == id) return leaderboard;
    }
    Log().Error(fmt::format("Leaderboard {} does not exits!!", id));
    return nullptr;
}

// A miss is not logged here, unlike in GetLeaderboard, and leads to -1 in GetLeaderboardId.
std::shared_ptr<Leaderboard> KorLeaderboardController::GetLeaderboardByMode(int mode) const {
    for (const auto& leaderboard : _leaderboards) {
        if (leaderboard->Data.Mode == mode) return leaderboard;
    }
    return nullptr;
}

int KorLeaderboardController::GetLeaderboardId(int mode) const {
    const auto leaderboard = GetLeaderboardByMode(mode);
    return leaderboard ? leaderboard->LeaderboardId() : -1;
}

void KorLeaderboardController::RefreshLeaderboards() {
    if (!LeaderboardConfig::Instance().LeaderboardEnabled || !HasConnection()) return;
    // Before the first collection there are no ids, and the request then goes out without its
    // "leaderboards" field.
    const std::vector<int> ids = LeagueIds().Values();
    if (CoroutineController::IsCoroutineRunning(RefreshRoutineKey)) return;
    CoroutineController::StartCoroutine(
        KorGmLeaderboard::Instance().RefreshLeaderboardData(
            engine::WhileAlive(*this,
                               [this, ids](std::optional<std::vector<LeaderboardInfoDTO>> answer) {
                                   OnRefreshLeaderboards(answer, ids);
                               }),
            ids),
        RefreshRoutineKey);
}

void KorLeaderboardController::OnRefreshLeaderboards(
    const std::optional<std::vector<LeaderboardInfoDTO>>& answer, const std::vector<int>& /*ids*/) {
    // An empty list is treated like a failed request: another try is scheduled, and
    // LeaderboardsRefreshed is not raised.
    if (!answer || answer->empty()) {
        OnLeaderboardInitiallyExpired();
        return;
    }
    if (_leaderboards.empty()) {
        // A first collection is mapped and updated as it is set.
        SetLeaderboardCollection(*answer);
        LeaderboardsRefreshed.Raise();
        return;
    }
    const auto mapper = KorTypeMapper::GetMapper<LeaderboardInfoDTO, LeaderboardInfo>();
    for (const LeaderboardInfoDTO& dto : *answer) {
        const LeaderboardInfo info = mapper->Map(dto);
        // Matched by mode: a new season's leaderboard takes the place of the ended one.
        const auto leaderboard = GetLeaderboardByMode(info.Mode);
        // A refresh only updates modes that are already held; an info with a new mode is reported
        // and skipped.
        if (!leaderboard) {
            engine::Log::Warning(
                fmt::format("<color=yellow>Leaderboard with mode: {} is null!!!</color>", info.Mode));
            continue;
        }
        leaderboard->UpdateLeaderboard(info);
        // If mode 2 moves from id 10 to id 15, later refreshes take their ids from here and must
        // ask for 15.
        LeagueIds().SetItem(info.Mode, info.Id);
    }
    LeaderboardsRefreshed.Raise();
}

// Serves failed refreshes as well as expired leaderboards. While one delayed refresh is waiting,
// further calls add none, so several expired leaderboards share it.
void KorLeaderboardController::OnLeaderboardInitiallyExpired() {
    if (CoroutineController::IsCoroutineRunning(TryRefreshRoutineKey)) return;
    CoroutineController::DoAfterGivenTime(
        *this, LeaderboardConfig::Instance().ExpiredLeaderboardRefreshInterval(),
        [this] { RefreshLeaderboards(); }, TryRefreshRoutineKey);
}

void KorLeaderboardController::UpdateRankingList(const std::vector<int>& ids) {
    // Ids that come in while a ranking request is running are not queued; the caller has to ask
    // again.
    if (!IsEnabled() || !HasConnection() || CoroutineController::IsCoroutineRunning(UpdateRankingsRoutineKey))
        return;
    std::vector<int> requested;
    for (const int id : ids) {
        const auto leaderboard = GetLeaderboard(id);
        if (!leaderboard || !NeedsRanking(leaderboard->RankingState)) continue;
        requested.push_back(id);
        // OnUpdateRankingList takes this mark back for the ids in requested, so the list handed to
        // the callback must be this one and not ids.
        leaderboard->SetPending(true);
    }
    if (requested.empty()) return;
    CoroutineController::StartCoroutine(
        KorGmLeaderboard::Instance().GetRankingList(
            engine::WhileAlive(*this,
                               [this, requested](std::optional<std::vector<LeaderboardRankingDTO>> answer) {
                                   OnUpdateRankingList(answer, requested);
                               }),
            requested),
        UpdateRankingsRoutineKey);
}

void KorLeaderboardController::OnUpdateRankingList(
    const std::optional<std::vector<LeaderboardRankingDTO>>& answer, const std::vector<int>& ids) {
    const auto mapper = KorTypeMapper::GetMapper<LeaderboardRankingDTO, LeaderboardRankingData>();
    // An empty list counts as no answer, so the leaderboards asked for take the failure path
    // below.
    const bool answered = answer && !answer->empty();
    for (const int id : ids) {
        const auto leaderboard = GetLeaderboard(id);
        if (!leaderboard) continue;
        const LeaderboardRankingDTO* ranking = answered ? FindRanking(*answer, id) : nullptr;
        if (ranking) {
            LeaderboardRankingData data = mapper->Map(*ranking);
            // Read before UpdateRanking takes over the new data, so the leaderboard's own previous
            // rank is carried on instead of the mapped one.
            data.PreviousRank = leaderboard->PlayerPreviousRank();
            leaderboard->UpdateRanking(std::move(data));
        } else if (leaderboard->RankingState != RankingState::NotInitialized) {
            leaderboard->RankingState = RankingState::DataExpired;
        }
        leaderboard->SetPending(false);
    }
}

void KorLeaderboardController::IncreaseScore(std::int64_t delta, const std::vector<int>& ids) {
    if (!IsEnabled() || !HasConnection() || delta == 0) return;
    if (CoroutineController::IsCoroutineRunning(IncreaseScoreRoutineKey)) {
        // Sent after the running request's answer, so no win is lost.
        _queuedDelta = SaturatingAdd(_queuedDelta, delta);
        // An id is queued once, however many increases name it.
        for (const int id : ids) {
            if (std::find(_queuedIds.begin(), _queuedIds.end(), id) == _queuedIds.end())
                _queuedIds.push_back(id);
        }
        return;
    }
    std::vector<int> requested;
    for (const int id : ids) {
        const auto leaderboard = GetLeaderboard(id);
        // Ended leaderboards take no further score on the server; with none left, no request is
        // sent.
        if (!leaderboard || leaderboard->State == LeaderboardState::Expired) continue;
        requested.push_back(id);
        leaderboard->SetPending(true);
    }
    if (requested.empty()) return;
    auto onAnswer = [this, delta, ids, requested](std::optional<std::vector<IncreaseScoreDTO>> answer) {
        // The local increase comes first, so a leaderboard missing from the answer still shows the
        // new score. Where the answer does hold a ranking, OnIncreaseScore then replaces the local
        // result. A failed request changes no score.
        if (answer) {
            for (const int id : ids) {
                if (const auto leaderboard = GetLeaderboard(id))
                    IncreaseScoreLocal(*leaderboard, delta, OstGm::PlayerId());
            }
        }
        OnIncreaseScore(answer, requested);
    };
    CoroutineController::StartCoroutine(
        KorGmLeaderboard::Instance().IncreaseScore(engine::WhileAlive(*this, std::move(onAnswer)), delta,
                                                   requested),
        IncreaseScoreRoutineKey, false, engine::WhileAlive(*this, [this](bool) {
            if (_queuedDelta == 0) return;
            // The finished request is still registered while its completion runs.
            CoroutineController::DoAfterCondition(
                *this, [] { return !CoroutineController::IsCoroutineRunning(IncreaseScoreRoutineKey); },
                [this] { SendQueuedIncrease(); });
        }));
}

void KorLeaderboardController::SendQueuedIncrease() {
    // Both are emptied before IncreaseScore is called, since that call fills them anew if another
    // request has started in the meantime.
    const std::int64_t delta = std::exchange(_queuedDelta, 0);
    const std::vector<int> ids = std::exchange(_queuedIds, {});
    IncreaseScore(delta, ids);
}

void KorLeaderboardController::OnIncreaseScore(const std::optional<std::vector<IncreaseScoreDTO>>& answer,
                                               const std::vector<int>& ids) {
    const auto mapper = KorTypeMapper::GetMapper<IncreaseScoreDTO, LeaderboardRankingData>();
    const bool answered = answer && !answer->empty();
    for (const int id : ids) {
        const auto leaderboard = GetLeaderboard(id);
        if (!leaderboard) continue;
        const IncreaseScoreDTO* ranking = answered ? FindRanking(*answer, id) : nullptr;
        if (ranking) {
            // The mapped data goes in unchanged, so the server's previous rank counts here, unlike
            // in OnUpdateRankingList.
            leaderboard->UpdateRanking(mapper->Map(*ranking));
            leaderboard->SetPending(false);
            // The logged value is the row's place in the list, with index 0 shown as 1, not the
            // rank stored in the row.
            Log().Debug(fmt::format("<color=yellow>Player new rank for {}: ", leaderboard->Data.Mode) +
                        fmt::format("{}</color>", leaderboard->GetPlayerIndexById(OstGm::PlayerId()) + 1));
            continue;
        }
        // Marks the ranking as behind the score, which makes NeedsRanking pick it for the next
        // ranking request.
        leaderboard->RankingState = RankingState::IncreasedWithNoChange;
        leaderboard->SetPending(false);
        // Only when the whole answer is missing or empty, not when it merely lacks this id.
        if (!answered) leaderboard->RefreshStateInfo();
    }
}

void KorLeaderboardController::GetLeaderboardData(LeaderboardDataCallback callback, bool tryUpdate,
                                                  const std::vector<int>& ids) {
    if (!IsEnabled() || ids.empty()) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    // Comes before the handlers are registered, so leaderboards about to be fetched are already
    // marked as pending by then.
    if (tryUpdate) UpdateRankingList(ids);
    engine::ObjectRef<KorLeaderboardController> self(this);
    // Shared because each registration copies the handler, and all copies have to count together.
    auto calls = std::make_shared<std::size_t>(0);
    auto handler = [self, calls, callback, ids](RankingState, LeaderboardState) {
        // With three ids the first two calls return here and the third answers. The exact
        // comparison keeps a further call from answering twice. self guards against the controller
        // being gone by then.
        if (++*calls != ids.size() || !self) return;
        const std::optional<LeaderboardParamsList> params = self->GetLeaderboardParams(ids);
        if (!callback) return;
        callback(params.has_value(), params);
    };
    for (const int id : ids) DoAfterLeaderboardUpdate(id, handler);
}

std::optional<LeaderboardParamsList> KorLeaderboardController::GetLeaderboardParams(
    const std::vector<int>& ids) {
    // One slot per id in the same order; the slot of an unknown id stays empty, so callers can
    // match by position.
    LeaderboardParamsList list(ids.size());
    try {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto leaderboard = GetLeaderboard(ids[i]);
            if (!leaderboard) continue;
            LeaderboardParams& params = list[i].emplace();
            params.Mode = leaderboard->Data.Mode;
            params.RankingState = leaderboard->RankingState;
            params.State = leaderboard->State;
            // Without a live leaderboard and a ranking only the mode and the two states are filled
            // in; callers must check these before using the rest.
            if (leaderboard->State != LeaderboardState::Live ||
                leaderboard->RankingState == RankingState::NotInitialized)
                continue;
            // One such leaderboard voids the whole list: the handler below returns nothing, and
            // GetLeaderboardData then reports false.
            if (!leaderboard->RankingData)
                throw std::runtime_error(fmt::format("Leaderboard {} holds no ranking data", ids[i]));
            const LeaderboardInfo& info = leaderboard->Data;
            params.ExpireDateTime = info.ExpiresOn;
            params.PlayerIndex = leaderboard->GetPlayerIndexById(OstGm::PlayerId());
            params.PlayerPreviousRank = leaderboard->RankingData->PreviousRank;
            params.PromotionRank = info.PromotionRank;
            params.RelegationRank = info.RelegationRank;
            params.LeagueLevel = info.Level;
            for (const auto& row : leaderboard->RankingData->Players)
                params.LeaderboardEntryData.push_back(GetLeaderboardEntryParam(*leaderboard, *row));
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
        return std::nullopt;
    }
    return list;
}

void KorLeaderboardController::DoAfterLeaderboardUpdate(int id, Leaderboard::RankingUpdateAction action) {
    if (const auto leaderboard = GetLeaderboard(id)) leaderboard->DoAfterRankingUpdate(std::move(action));
}

void KorLeaderboardController::IncreaseScoreLocal(Leaderboard& leaderboard, std::int64_t delta,
                                                  std::int64_t playerId) {
    const int index = leaderboard.GetPlayerIndexById(playerId);
    if (index < 0) {
        Log().Error(fmt::format("<color=yellow>Can not find player ({}) in leaderboard with id {}.</color>",
                                OstGm::PlayerId(), leaderboard.Data.Id));
        return;
    }
    auto& players = leaderboard.RankingData->Players;
    LeaderboardProfile& row = *players[static_cast<std::size_t>(index)];
    row.score = IncreasedScore(row.score, delta);
    // Sorting follows the score change and may move the row, so index must not be used after this.
    LeaderboardSort::Sort(players);
}

std::shared_ptr<LeaderboardEntryModel> KorLeaderboardController::GetLeaderboardEntryParam(
    const Leaderboard& /*leaderboard*/, const LeaderboardProfile& row) {
    auto entry = std::make_shared<LeaderboardEntryModel>();
    entry->PlayerId = row.PlayerId();
    entry->PlayerRank = row.Rank();
    // Single precision is exact up to 16777216; above that the shown score can be rounded.
    entry->PlayerScore = static_cast<float>(row.Score());
    return entry;
}

// Both arguments are ignored; the answer is zero for any rank.
int KorLeaderboardController::GetReward(const Leaderboard& /*leaderboard*/, int /*rank*/) {
    return 0;
}
