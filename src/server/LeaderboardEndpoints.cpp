/*
 * Answers the three leaderboard requests for the player the form identifies. Handle resolves that
 * player first and passes the record on, so the endpoint methods work with a known id. Refresh and
 * IncreaseScore also store the profile sent along, while RankingList only looks boards up. Boards
 * and scores come from the store, rankings and season ends from the shared seasons, and
 * LeaderboardAnswers shapes the result. The methods open no transaction themselves; the calling
 * service wraps each request in one.
 */
#include "server/LeaderboardEndpoints.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "server/BoardRanking.h"
#include "server/FormFields.h"
#include "server/GameStore.h"
#include "server/LeaderboardAnswers.h"
#include "server/LeagueSeasons.h"
#include "server/ProfileText.h"
#include "server/RequestError.h"
#include "server/RequestPlayer.h"
#include "server/ServerSettings.h"

namespace server {
namespace {

// Scores stay within what an unsigned 32-bit field holds.
std::uint32_t Added(std::uint32_t score, std::int64_t delta) {
    // The delta is clamped before adding so that the 64-bit sum cannot overflow, and the sum is
    // clamped again to the field's range: 10 with a delta of -25 gives 0, and 4294967290 with a
    // delta of 10 gives 4294967295.
    constexpr std::int64_t kTop = std::numeric_limits<std::uint32_t>::max();
    const std::int64_t sum = static_cast<std::int64_t>(score) + std::clamp<std::int64_t>(delta, -kTop, kTop);
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(sum, 0, kTop));
}

}  // namespace

LeaderboardEndpoints::LeaderboardEndpoints(GameStore& store, LeagueSeasons& seasons,
                                           const ServerSettings& settings)
    : _store(store), _seasons(seasons), _settings(settings) {}

// The service asks this before it calls Handle, so a new endpoint needs an entry both here and in
// Handle's dispatch.
bool LeaderboardEndpoints::Knows(std::string_view endpoint) {
    return endpoint == "refreshLeaderboardData" || endpoint == "getRankingList" ||
           endpoint == "increaseScore";
}

nlohmann::ordered_json LeaderboardEndpoints::Handle(std::string_view endpoint, const FormFields& form,
                                                    std::int64_t nowMs) {
    const PlayerRecord player = RequestPlayer::Of(_store.Players(), form);
    if (endpoint == "refreshLeaderboardData") return Refresh(player, form, nowMs);
    if (endpoint == "getRankingList") return RankingList(player, form, nowMs);
    if (endpoint == "increaseScore") return IncreaseScore(player, form, nowMs);
    // Reached only by a name that Knows would refuse too.
    throw RequestError(RequestError::UnknownEndpoint, fmt::format("no endpoint \"{}\"", endpoint));
}

nlohmann::ordered_json LeaderboardEndpoints::Refresh(const PlayerRecord& player, const FormFields& form,
                                                     std::int64_t nowMs) {
    // A missing lbPlayerData throws here, before any reward is taken.
    _store.Players().SetProfile(player.Id,
                                ProfileText::Normalized("lbPlayerData", form.Text("lbPlayerData")));
    // The boards are the player's of the running season, whichever ids the game still holds.
    std::vector<nlohmann::ordered_json> infos;
    for (const Board& board : _seasons.BoardsOf(player, nowMs))
        infos.push_back(LeaderboardAnswers::Info(board, _seasons.SeasonOf(board), _settings.GameId));
    nlohmann::ordered_json answer{{"ServerReturnCode", 0},
                                  {"leaderboards", LeaderboardAnswers::InfosText(infos)}};
    // With leaderboards off the "rewards" key is left out entirely and TakePending is not called,
    // so pending rewards are not used up by an answer that would not carry them.
    if (_settings.LeaderboardsOn())
        answer["rewards"] = LeaderboardAnswers::RewardsText(_store.Rewards().TakePending(player.Id, nowMs));
    return answer;
}

nlohmann::ordered_json LeaderboardEndpoints::RankingList(const PlayerRecord& player, const FormFields& form,
                                                         std::int64_t nowMs) {
    nlohmann::ordered_json rankings = nlohmann::ordered_json::array();
    // Unknown ids and boards without a score of this player are skipped without an error, so the
    // answer can be shorter than the list asked for, down to an empty array. Unlike in
    // IncreaseScore, a board of an ended season is still ranked.
    for (const int id : form.Ids("leaderboards")) {
        const std::optional<Board> board = _store.Leagues().FindBoard(id);
        // Only the boards the player is on.
        if (!board || !_store.Leagues().Score(board->Id, player.Id)) continue;
        rankings.push_back(LeaderboardAnswers::Ranking(*board, _seasons.Ranking(*board, nowMs)));
    }
    return rankings;
}

nlohmann::ordered_json LeaderboardEndpoints::IncreaseScore(const PlayerRecord& player, const FormFields& form,
                                                           std::int64_t nowMs) {
    // The three fields are read before the first write, so a malformed form is refused with
    // nothing changed yet.
    const std::vector<int> ids = form.Ids("leaderboards");
    const std::string profile = ProfileText::Normalized("playerData", form.Text("playerData"));
    const std::int64_t delta = form.Integer("deltaScore");
    _store.Players().SetProfile(player.Id, profile);

    nlohmann::ordered_json rankings = nlohmann::ordered_json::array();
    for (const int id : ids) {
        const std::optional<Board> board = _store.Leagues().FindBoard(id);
        // Once its season has ended a board takes no more points; it is left out of the answer,
        // and the other ids still count.
        if (!board || _seasons.SeasonOf(*board).HasEnded(nowMs)) continue;
        const std::optional<std::uint32_t> score = _store.Leagues().Score(board->Id, player.Id);
        // Only a missing score means the player is not on the board; a score of 0 passes.
        if (!score) continue;
        // Has to be taken before SetScore, or it would already show the new rank. The ranking is
        // then built a second time for the answer, so that its order includes the added points.
        const std::optional<std::uint32_t> previousRank =
            BoardRanking::RankOf(_seasons.Ranking(*board, nowMs), player.Id);
        _store.Leagues().SetScore(board->Id, player.Id, Added(*score, delta));
        nlohmann::ordered_json ranking = LeaderboardAnswers::Ranking(*board, _seasons.Ranking(*board, nowMs));
        // Ranks start at 1, so 0 can stand for a player who was not found in the earlier ranking.
        ranking["previousRank"] = previousRank.value_or(0);
        rankings.push_back(std::move(ranking));
    }
    return rankings;
}

}  // namespace server
