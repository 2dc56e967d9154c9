#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/LoopbackServer.h"

namespace test {

// The fields of a good "initialize" answer. "gameSettings" and "settings" go out as JSON text
// inside the answer, as the server sends them.
struct LoginAnswer {
    long long playerId = 4242;
    std::optional<int> abTestId = 7;
    int abTestGroup = 2;
    nlohmann::json gameSettings = {{"minClientVersion", 0.0},    {"appStoreId", "1234567890"},
                                   {"trackProgress", true},      {"liveTuneEnabled", false},
                                   {"leaderboardEnabled", true}, {"legacyMarketingEnabled", false}};
    // Milliseconds since 1970-01-01 00:00 UTC (2026-12-27 12:00:00 UTC).
    long long serverTime = 1798372800000;
    nlohmann::json settings = nlohmann::json::object();
    std::optional<int> qualitySetting;
    std::string countryCode = "GB";
    // Texts holding JSON arrays, as the server sends them; left out when none.
    std::optional<std::string> leaderboards;
    std::optional<std::string> rewards;

    nlohmann::json ToJson() const;
};

// One leaderboard info of the leaderboard answers; it ends a week after the login's server time.
struct LeaderboardInfoAnswer {
    int id = 1;
    int mode = 2;
    long long expiresOn = LoginAnswer{}.serverTime + 7LL * 24 * 3600 * 1000;
    unsigned level = 3;
    unsigned gameId = 77;
    std::string region = "GB";
    int totalReward = 1000;
    int rewardedPlayerCount = 10;
    int promotionRank = 3;
    int relegationRank = 8;

    nlohmann::json ToJson() const;
};

// The text of a JSON array of infos, as the login and refresh answers carry it.
std::string LeaderboardInfosText(const std::vector<LeaderboardInfoAnswer>& infos);

// One ranking row; its "playerData" is the profile JSON of these fields unless given as raw text.
struct RankingRowAnswer {
    long long playerId = 0;
    unsigned rank = 0;
    unsigned score = 0;
    std::string playerName = "Rival";
    std::string region = "GB";
    int profilePicture = 0;
    std::optional<std::string> playerData;

    nlohmann::json ToJson() const;
};

// The ranking of one leaderboard; an increase answer carries the previous rank.
struct RankingAnswer {
    int leaderboardId = 1;
    std::vector<RankingRowAnswer> players;
    std::optional<int> previousRank;

    nlohmann::json ToJson() const;
};

enum class LeaderboardEndpoint { Refresh, RankingList, IncreaseScore };

// The canned ways "initialize" can answer.
enum class InitializeScript {
    Good,             // HTTP 200, ServerReturnCode 0, every field of the LoginAnswer
    HttpError,        // HTTP 500
    ReturnCodeError,  // HTTP 200, ServerReturnCode 1
    Malformed,        // HTTP 200, a body that is not JSON
    MissingFields,    // HTTP 200, ServerReturnCode 0 and nothing else
    Slow,             // the good answer, held back past every client time-out
};

// A scripted game-manager server on loopback. The base address ends in "/tracker" like the real
// one; every endpoint is that address + "/" + its name. Until scripted otherwise, "initialize"
// answers Good and every report endpoint answers HTTP 200 with ServerReturnCode 0. The leaderboard
// endpoints live at the server root, under "/leaderboard/"; they answer 404 until scripted.
class GameManagerServer {
public:
    static constexpr double SlowAnswerSeconds = 30.0;

    GameManagerServer();

    std::string BaseUrl() const;
    void ScriptInitialize(InitializeScript script);
    // A good answer carrying these fields.
    void ScriptInitialize(const LoginAnswer& answer);
    void Answer(std::string_view endpoint, ScriptedAnswer answer);
    void ReleaseHeldAnswers() { _server.ReleaseHeldAnswers(); }

    // Requests received on one endpoint, or on every endpoint, in arrival order.
    std::vector<ReceivedRequest> Requests(std::string_view endpoint) const;
    std::vector<ReceivedRequest> Requests() const;

    // HTTP 200 with a refresh answer: "leaderboards" (left out when none) and "rewards" (left out
    // when none), each a text holding a JSON array.
    void ScriptRefresh(const std::optional<std::vector<LeaderboardInfoAnswer>>& infos,
                       std::optional<std::string> rewards = std::nullopt);
    // HTTP 200 with a bare JSON array of rankings.
    void ScriptRankings(const std::vector<RankingAnswer>& rankings, double delaySeconds = 0.0);
    void ScriptIncrease(const std::vector<RankingAnswer>& rankings, double delaySeconds = 0.0);
    // Any answer: failures, malformed bodies.
    void Answer(LeaderboardEndpoint endpoint, ScriptedAnswer answer);
    std::vector<ReceivedRequest> Requests(LeaderboardEndpoint endpoint) const;
    static std::string Path(LeaderboardEndpoint endpoint);

private:
    std::string Path(std::string_view endpoint) const;
    std::vector<ReceivedRequest> RequestsAt(const std::string& path) const;

    LoopbackServer _server;
};

}  // namespace test
