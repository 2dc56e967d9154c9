/*
 * Scripts a loopback HTTP server with the answers of the game manager and hands back the requests
 * it received. The answer structs turn their fields into JSON, the Script methods wrap that in a
 * ScriptedAnswer, and Answer files it under the path of its endpoint. Tracker endpoints sit below
 * the base address, leaderboard endpoints at the server root. The constructor scripts the login
 * and report endpoints, so a test only scripts what should differ.
 */
#include "support/GameManagerServer.h"

#include <array>

namespace test {
namespace {

constexpr std::string_view TrackerPath = "/tracker";

// The constructor gives each of these a default success answer; a new report endpoint has to be
// added here to get one.
constexpr std::array ReportEndpoints{
    "performance",
    "updatePlayerProgress",
    "updateSession",
    "updateSessionData",
    "updateSessionDataSuccess",
    "updatePlayerAppsFlyerAttributes",
    "updatePlayerPushAttributes",
    "updatePlayerAbTestAttributes",
    "updatePlayerAdvertiserId",
};

std::string ReturnCodeBody(int code) {
    return nlohmann::json{{"ServerReturnCode", code}}.dump();
}

}  // namespace

// Optional fields are left out altogether, not sent as null, and abTestGroup goes out only along
// with abTestId. Both settings objects are dumped to text, so the client has to parse them a
// second time.
nlohmann::json LoginAnswer::ToJson() const {
    nlohmann::json body{{"ServerReturnCode", 0}, {"playerId", playerId}};
    if (abTestId) {
        body["abTestId"] = *abTestId;
        body["abTestGroup"] = abTestGroup;
    }
    body["gameSettings"] = gameSettings.dump();
    body["serverTime"] = serverTime;
    body["settings"] = settings.dump();
    if (qualitySetting) body["qualitySetting"] = *qualitySetting;
    body["countryCode"] = countryCode;
    if (leaderboards) body["leaderboards"] = *leaderboards;
    if (rewards) body["rewards"] = *rewards;
    return body;
}

// The reward is nested JSON text: 1000 becomes the string {"soft":1000}.
nlohmann::json LeaderboardInfoAnswer::ToJson() const {
    return {{"id", id},
            {"expiresOn", expiresOn},
            {"level", level},
            {"gameId", gameId},
            {"mode", mode},
            {"region", region},
            {"totalReward", nlohmann::json{{"soft", totalReward}}.dump()},
            {"rewardedPlayerCount", rewardedPlayerCount},
            {"promotionRank", promotionRank},
            {"relegationRank", relegationRank}};
}

std::string LeaderboardInfosText(const std::vector<LeaderboardInfoAnswer>& infos) {
    // Starts as an explicit array, so an empty list gives [] where a default json value would give
    // null.
    nlohmann::json array = nlohmann::json::array();
    for (const auto& info : infos) array.push_back(info.ToJson());
    return array.dump();
}

nlohmann::json RankingRowAnswer::ToJson() const {
    // ordered_json keeps the fields in the order written here, whereas plain json sorts its keys;
    // this shows in the dumped text.
    nlohmann::ordered_json profile{{"playerName", playerName},
                                   {"playerLevel", 0},
                                   {"region", region},
                                   {"profilePicture", profilePicture}};
    // Raw playerData replaces the whole profile text, so playerName, region and profilePicture
    // then have no effect.
    return {{"playerId", playerId},
            {"rank", rank},
            {"score", score},
            {"playerData", playerData.value_or(profile.dump())}};
}

nlohmann::json RankingAnswer::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : players) rows.push_back(row.ToJson());
    nlohmann::json body{{"leaderboardId", leaderboardId}, {"players", rows}};
    if (previousRank) body["previousRank"] = *previousRank;
    return body;
}

GameManagerServer::GameManagerServer() {
    ScriptInitialize(InitializeScript::Good);
    for (const char* endpoint : ReportEndpoints) Answer(endpoint, {200, ReturnCodeBody(0)});
}

std::string GameManagerServer::BaseUrl() const {
    return _server.Url(TrackerPath);
}

void GameManagerServer::ScriptInitialize(InitializeScript script) {
    const std::string good = LoginAnswer{}.ToJson().dump();
    switch (script) {
        case InitializeScript::Good:
            Answer("initialize", {200, good});
            break;
        case InitializeScript::HttpError:
            Answer("initialize", {500, "internal error"});
            break;
        case InitializeScript::ReturnCodeError:
            Answer("initialize", {200, ReturnCodeBody(1)});
            break;
        case InitializeScript::Malformed:
            // The object is cut off after its first field, so parsing fails although the HTTP
            // status is 200.
            Answer("initialize", {200, "{\"ServerReturnCode\":0,"});
            break;
        case InitializeScript::MissingFields:
            Answer("initialize", {200, ReturnCodeBody(0)});
            break;
        case InitializeScript::Slow:
            // The third value is the delay in seconds; ReleaseHeldAnswers is there for answers
            // that are held back.
            Answer("initialize", {200, good, SlowAnswerSeconds});
            break;
    }
}

void GameManagerServer::ScriptInitialize(const LoginAnswer& answer) {
    Answer("initialize", {200, answer.ToJson().dump()});
}

void GameManagerServer::Answer(std::string_view endpoint, ScriptedAnswer answer) {
    _server.Answer(Path(endpoint), std::move(answer));
}

std::vector<ReceivedRequest> GameManagerServer::Requests(std::string_view endpoint) const {
    return RequestsAt(Path(endpoint));
}

std::vector<ReceivedRequest> GameManagerServer::Requests() const {
    return _server.Requests();
}

// No infos and an empty list differ: the first leaves the key out, the second sends the text [].
// With neither argument the body is {}.
void GameManagerServer::ScriptRefresh(const std::optional<std::vector<LeaderboardInfoAnswer>>& infos,
                                      std::optional<std::string> rewards) {
    nlohmann::json body = nlohmann::json::object();
    if (rewards) body["rewards"] = *rewards;
    if (infos) body["leaderboards"] = LeaderboardInfosText(*infos);
    Answer(LeaderboardEndpoint::Refresh, {200, body.dump()});
}

void GameManagerServer::ScriptRankings(const std::vector<RankingAnswer>& rankings, double delaySeconds) {
    nlohmann::json body = nlohmann::json::array();
    for (const auto& ranking : rankings) body.push_back(ranking.ToJson());
    Answer(LeaderboardEndpoint::RankingList, {200, body.dump(), delaySeconds});
}

// Same body as ScriptRankings under another endpoint; set previousRank in the rankings if the
// answer should carry it.
void GameManagerServer::ScriptIncrease(const std::vector<RankingAnswer>& rankings, double delaySeconds) {
    nlohmann::json body = nlohmann::json::array();
    for (const auto& ranking : rankings) body.push_back(ranking.ToJson());
    Answer(LeaderboardEndpoint::IncreaseScore, {200, body.dump(), delaySeconds});
}

void GameManagerServer::Answer(LeaderboardEndpoint endpoint, ScriptedAnswer answer) {
    _server.Answer(Path(endpoint), std::move(answer));
}

std::vector<ReceivedRequest> GameManagerServer::Requests(LeaderboardEndpoint endpoint) const {
    return RequestsAt(Path(endpoint));
}

std::vector<ReceivedRequest> GameManagerServer::RequestsAt(const std::string& path) const {
    std::vector<ReceivedRequest> found;
    for (auto& request : _server.Requests()) {
        // The whole path must match, so asking for updateSession does not also return the requests
        // for updateSessionData. Arrival order is kept.
        if (request.path == path) found.push_back(std::move(request));
    }
    return found;
}

std::string GameManagerServer::Path(LeaderboardEndpoint endpoint) {
    switch (endpoint) {
        case LeaderboardEndpoint::Refresh:
            return "/leaderboard/refreshLeaderboardData";
        case LeaderboardEndpoint::RankingList:
            return "/leaderboard/getRankingList";
        case LeaderboardEndpoint::IncreaseScore:
            return "/leaderboard/increaseScore";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string GameManagerServer::Path(std::string_view endpoint) const {
    // For example, initialize becomes /tracker/initialize.
    return std::string(TrackerPath) + "/" + std::string(endpoint);
}

}  // namespace test
