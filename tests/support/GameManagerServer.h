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

    nlohmann::json ToJson() const;
};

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
// answers Good and every report endpoint answers HTTP 200 with ServerReturnCode 0.
class GameManagerServer {
public:
    static constexpr double SlowAnswerSeconds = 30.0;

    GameManagerServer();

    std::string BaseUrl() const;
    void ScriptInitialize(InitializeScript script);
    // A good answer carrying these fields.
    void ScriptInitialize(const LoginAnswer& answer);
    void Answer(std::string_view endpoint, ScriptedAnswer answer);

    // Requests received on one endpoint, or on every endpoint, in arrival order.
    std::vector<ReceivedRequest> Requests(std::string_view endpoint) const;
    std::vector<ReceivedRequest> Requests() const;

private:
    std::string Path(std::string_view endpoint) const;

    LoopbackServer _server;
};

}  // namespace test
