/*
 * Takes a path and a form body and produces a status and JSON text. Handle is the outer layer,
 * which turns exceptions into the protocol's error answer; Answered does the work. It picks the
 * endpoint by prefix, decodes and checks the form, and only then takes the mutex and opens a
 * transaction. The commit follows the endpoint's work, so a throw before it leaves the request
 * uncommitted. Both endpoint groups share the store, the seasons and the settings.
 */
#include "server/GameManagerService.h"

#include <chrono>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "server/FormFields.h"
#include "server/GameStore.h"
#include "server/SqliteTransaction.h"

namespace server {

// Members are built in declaration order, so _seasons and the _settings member exist before the
// endpoints are handed them; the settings parameter has been moved from by then.
GameManagerService::GameManagerService(GameStore& store, ServerSettings settings, std::int64_t seasonMs,
                                       Clock clock)
    : _store(store),
      _settings(std::move(settings)),
      _clock(std::move(clock)),
      _seasons(store, seasonMs),
      _tracker(store, _seasons, _settings),
      _leaderboards(store, _seasons, _settings) {}

std::int64_t GameManagerService::SystemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

GameManagerService::Answer GameManagerService::ErrorAnswer(RequestError::Code code,
                                                           const std::string& message) {
    const nlohmann::ordered_json body{{"ServerReturnCode", static_cast<int>(code)}, {"message", message}};
    return Answer{RequestError::HttpStatusOf(code), body.dump(), message};
}

GameManagerService::Answer GameManagerService::Handle(std::string_view path, std::string_view body) {
    try {
        return Answer{200, Answered(path, body), {}};
    } catch (const RequestError& error) {
        // A refusal's own text goes to the client as well as into the log.
        return ErrorAnswer(error.ReturnCode(), error.what());
    } catch (const std::exception& error) {
        // The fault's text stays in the log; the game learns only that it may try again.
        Answer answer = ErrorAnswer(RequestError::ServerFault, "the server could not answer");
        answer.refusal = error.what();
        return answer;
    }
}

std::string GameManagerService::Answered(std::string_view path, std::string_view body) {
    const bool tracker = path.starts_with(kTrackerPrefix);
    const bool leaderboard = path.starts_with(kLeaderboardPrefix);
    const std::string_view endpoint = tracker       ? path.substr(kTrackerPrefix.size())
                                      : leaderboard ? path.substr(kLeaderboardPrefix.size())
                                                    : std::string_view();
    // The path is checked before the body is decoded, so an unknown endpoint is reported even if
    // the body is malformed too.
    if (!(tracker && TrackerEndpoints::Knows(endpoint)) &&
        !(leaderboard && LeaderboardEndpoints::Knows(endpoint)))
        throw RequestError(RequestError::UnknownEndpoint, fmt::format("no endpoint at \"{}\"", path));

    const FormFields form = FormFields::Decode(body);
    if (tracker) CheckSignature(form);
    CheckGame(form);

    // Declared before the transaction, the lock is released only after the transaction has ended.
    std::lock_guard lock(_mutex);
    // One clock reading serves both the settling and the endpoint, so they agree on which seasons
    // are over.
    const std::int64_t now = _clock();
    SqliteTransaction transaction(_store.Database());
    _seasons.SettleEnded(now);
    const nlohmann::ordered_json answer =
        tracker ? _tracker.Handle(endpoint, form, now) : _leaderboards.Handle(endpoint, form, now);
    transaction.Commit();
    return answer.dump();
}

void GameManagerService::CheckSignature(const FormFields& form) const {
    const std::optional<std::string> key = form.Find("secretKey");
    if (!key || key->empty())
        throw RequestError(RequestError::NotSigned, "the request carries no secret key");
    if (!_settings.IsSecretKey(*key))
        throw RequestError(RequestError::NotSigned, "the request's secret key does not match");
}

// A missing or non-numeric gameId is refused as Malformed by Integer; only a readable but
// different id is an unknown game.
void GameManagerService::CheckGame(const FormFields& form) const {
    const std::int64_t gameId = form.Integer("gameId");
    if (gameId != _settings.GameId)
        throw RequestError(RequestError::UnknownGame, fmt::format("no game has the id {}", gameId));
}

}  // namespace server
