#include "support/GameManagerServer.h"

#include <array>

namespace test {
namespace {

constexpr std::string_view TrackerPath = "/tracker";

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
            Answer("initialize", {200, "{\"ServerReturnCode\":0,"});
            break;
        case InitializeScript::MissingFields:
            Answer("initialize", {200, ReturnCodeBody(0)});
            break;
        case InitializeScript::Slow:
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
    std::vector<ReceivedRequest> found;
    const std::string path = Path(endpoint);
    for (auto& request : _server.Requests()) {
        if (request.path == path) found.push_back(std::move(request));
    }
    return found;
}

std::vector<ReceivedRequest> GameManagerServer::Requests() const {
    return _server.Requests();
}

std::string GameManagerServer::Path(std::string_view endpoint) const {
    return std::string(TrackerPath) + "/" + std::string(endpoint);
}

}  // namespace test
