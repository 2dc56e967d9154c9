#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/LeaderboardEndpoints.h"
#include "server/LeagueSeasons.h"
#include "server/RequestError.h"
#include "server/ServerSettings.h"
#include "server/TrackerEndpoints.h"

namespace server {

class GameStore;

// Answers the game's requests: routes a path to its endpoint, checks the form (the game's secret key
// and game id on the game-manager endpoints, the game id on the leaderboard ones), and runs each
// request in one transaction, so its answer and what it stored go together or not at all. Ended
// seasons are settled first. Requests of several clients are served one at a time.
class GameManagerService {
public:
    // Milliseconds since 1970-01-01 00:00 UTC.
    using Clock = std::function<std::int64_t()>;

    struct Answer {
        int status = 200;
        std::string body;
        // Why a request was refused, for the server's log; empty when it was answered.
        std::string refusal;
    };

    GameManagerService(GameStore& store, ServerSettings settings, std::int64_t seasonMs, Clock clock);

    static constexpr std::string_view kTrackerPrefix = "/tracker/";
    static constexpr std::string_view kLeaderboardPrefix = "/leaderboard/";

    Answer Handle(std::string_view path, std::string_view body);
    // The protocol's error answer: that HTTP status and {"ServerReturnCode": code, "message": ...}.
    static Answer ErrorAnswer(RequestError::Code code, const std::string& message);
    static std::int64_t SystemNowMs();

private:
    std::string Answered(std::string_view path, std::string_view body);
    void CheckSignature(const FormFields& form) const;
    void CheckGame(const FormFields& form) const;

    GameStore& _store;
    ServerSettings _settings;
    Clock _clock;
    LeagueSeasons _seasons;
    TrackerEndpoints _tracker;
    LeaderboardEndpoints _leaderboards;
    std::mutex _mutex;
};

}  // namespace server
