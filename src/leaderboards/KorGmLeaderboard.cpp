/*
 * Sends form requests to the game-manager server, waits for each answer inside a routine and hands
 * the parsed lists to the caller's callback. The constructor registers the mappers and hooks the
 * login, whose answer passes through Initialize to SetUp; until SetUp has succeeded, Send refuses
 * the requests. The three public requests supply their own form builder, body handler and texts
 * and share Send for the rest. Errors in an answer are thrown by the body handlers and caught in
 * Send, so they reach the caller as an empty optional.
 */
#include "leaderboards/KorGmLeaderboard.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/DateTimeExtensions.h"
#include "core/DateTimeText.h"
#include "core/KorJsonUtility.h"
#include "economy/rewards/KorRewardsController.h"
#include "engine/Log.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/IncreaseScoreResponseDTO.h"
#include "leaderboards/LeaderboardCollectionDTO.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardMappers.h"
#include "leaderboards/LeaderboardRankingCollectionDTO.h"
#include "platform/FormBody.h"
#include "platform/HttpRequestHandle.h"
#include "platform/HttpResponse.h"
#include "services/OstGm.h"
#include "services/OstGmHttp.h"

namespace {

// The texts of one request kind: its path and the first lines of its log lines.
struct RequestTexts {
    const char* path;
    // Opens a colour tag that Send closes after the ids.
    const char* sending;
    // This text and the next open a colour tag that AnswerLine closes.
    const char* succeeded;
    const char* failed;
};

constexpr RequestTexts RefreshTexts{"/leaderboard/refreshLeaderboardData",
                                    "<color=yellow>Sending RefreshLeaderboardData request for ",
                                    "<color=yellow>Refresh Leaderboard Data request Succeed\n",
                                    "<color=yellow>Refresh Leaderboard Data request failed\n"};
constexpr RequestTexts RankingTexts{
    "/leaderboard/getRankingList", "<color=yellow>Sending GetRankingList request for ",
    "<color=yellow>Get Ranking List request succeed\n", "<color=yellow>Get Ranking List request failed.\n"};
constexpr RequestTexts IncreaseTexts{
    "/leaderboard/increaseScore", "<color=yellow>Sending IncreaseScore request for ",
    "<color=yellow>IncreaseScore request succeed\n", "<color=yellow>IncreaseScore response is invalid\n"};

std::string AnswerLine(const char* firstLine, const platform::HttpResponse& response) {
    return fmt::format("{}Response Code: {}\nResult: {}</color>", firstLine, response.status,
                       platform::BodyForLog(response.body));
}

// The text of a "leaderboards" value read as a collection of infos, one line logged per info.
std::vector<LeaderboardInfoDTO> ReadInfos(const nlohmann::json& value) {
    // The value must be a JSON string that itself holds JSON text, hence the second parse; an
    // array in its place makes get throw.
    const std::string text = value.get<std::string>();
    const auto collection = nlohmann::json::parse(KorJsonUtility::WrapAsObject("leaderboards", text))
                                .get<LeaderboardCollectionDTO>();
    for (const LeaderboardInfoDTO& info : collection.Leaderboards()) {
        KorGmLeaderboard::Log().Info(fmt::format(
            "<color=yellow>Incoming LB id:{}, mode: {}, Expires:{}</color>", info.Id(), info.Mode(),
            DateTimeText::ToInvariantString(DateTimeExtensions::FromUnixTimestamp(info.ExpiresOn()))));
    }
    return collection.Leaderboards();
}

// Like ReadInfos, this throws when the value is not a string.
void PushRewards(const nlohmann::json& value) {
    KorRewardsController::Rewards().PushRewardData(value.get<std::string>());
}

// The fields shared by all three requests. Send builds the form after its IsInitialized check, so
// the player id and Config() are not read before that.
platform::FormBody PlayerForm() {
    platform::FormBody form;
    form.Add("playerId", std::to_string(OstGm::PlayerId()));
    form.Add("gameId", std::to_string(OstGm::Config()->GameId));
    return form;
}

// One request: nothing is sent before the client is set up; the body is handled inside a guard,
// and whatever fails there (the callback included) ends in the failure lines and no data.
engine::Routine Send(const bool* ready, RequestTexts texts, std::function<platform::FormBody()> buildForm,
                     std::vector<int> ids, std::function<void(const std::string& body)> handleBody,
                     std::function<void(bool httpFailed)> answerNone, bool logErrorMessage) {
    // ready points at the client's own flag, so the value at the time the routine runs counts, not
    // the one at the time it was created.
    if (!OstGm::IsInitialized() || !*ready) {
        answerNone(false);
        co_return;
    }
    const platform::HttpRequestHandle request =
        OstGmHttp::PostUrl(KorGmLeaderboard::BaseUrl(OstGm::OstGmTrackerUrl) + texts.path, buildForm(),
                           KorGmLeaderboard::TimeoutSeconds);
    KorGmLeaderboard::Log().Info(texts.sending + KorGmLeaderboard::GetUpdateIdRequest(ids) + "</color>");
    // The condition holds its own copy of the request handle, so it does not depend on this local
    // variable.
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);

    const platform::HttpResponse& response = request.Response();
    // Any status but 200, other 2xx codes included, counts as an HTTP failure, and the body is not
    // handled. This is the one case that passes true to answerNone.
    if (response.status != 200) {
        answerNone(true);
        co_return;
    }
    KorGmLeaderboard::Log().Debug(AnswerLine(texts.succeeded, response));
    try {
        // The handlers call the caller's callback as their last step, so a callback that throws
        // here is called a second time by answerNone, then with no data.
        handleBody(response.body);
    } catch (const std::exception& error) {
        KorGmLeaderboard::Log().Error(AnswerLine(texts.failed, response));
        if (logErrorMessage) KorGmLeaderboard::Log().Error(std::string("Error message: ") + error.what());
        answerNone(false);
    }
}

// Drops the HTTP flag and tolerates a null callback. GetRankingList brings its own version because
// it needs the flag.
template <typename T>
std::function<void(bool)> AnswerNone(KorGmLeaderboard::Callback<T> callback) {
    return [callback = std::move(callback)](bool) {
        if (callback) callback(std::nullopt);
    };
}

}  // namespace

KorGmLeaderboard::KorGmLeaderboard() {
    // Comes before the login hook because SetUp leads to the controller, which asks KorTypeMapper
    // for a mapper as soon as it receives the infos.
    LeaderboardMappers::Register();
    // The remote switch listens to the remote settings before the login answer can bring them.
    LeaderboardConfig::Instance();
    OstGm::DoAfterInitialized(
        [this](const nlohmann::json& parameters, const OstGmGameSettings& gameSettings) {
            Initialize(parameters, gameSettings);
        });
}

const OstLog& KorGmLeaderboard::Log() {
    static const OstLog log("KorGmLeaderboard", DebugLevels::Debug);
    return log;
}

std::string KorGmLeaderboard::BaseUrl(std::string_view trackerUrl) {
    // Only whole path segments named "tracker" go; the scheme, host, query and fragment stay.
    const std::size_t schemeEnd = trackerUrl.find("://");
    // Skipping past "://" keeps the scheme's own slashes from being taken for the start of the
    // path.
    const std::size_t pathStart =
        trackerUrl.find('/', schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3);
    if (pathStart == std::string_view::npos) return std::string(trackerUrl);
    // Without a query or fragment the search gives npos, which min turns into the length of the
    // text.
    const std::size_t pathEnd = std::min(trackerUrl.find_first_of("?#", pathStart), trackerUrl.size());

    std::string result(trackerUrl.substr(0, pathStart));
    std::size_t segment = pathStart;
    // Cuts the path into parts that each start with their slash. "h/tracker/api?x=1" has its path
    // from 1 to 13: "/tracker" (1 to 9) is dropped, "/api" (9 to 13) is kept, and the result is
    // "h/api?x=1".
    while (segment < pathEnd) {
        std::size_t next = trackerUrl.find('/', segment + 1);
        // A slash inside the query or fragment lies beyond pathEnd and must not end a segment, so
        // the last part is cut at pathEnd.
        if (next == std::string_view::npos || next > pathEnd) next = pathEnd;
        const std::string_view part = trackerUrl.substr(segment, next - segment);
        // The whole part is compared, case included, so "/trackers" and "/Tracker" stay. A path of
        // "/tracker/" leaves "/".
        if (part != "/tracker") result += part;
        segment = next;
    }
    result += trackerUrl.substr(pathEnd);
    return result;
}

// {3, 7} gives "3,7"; an empty list gives an empty text.
std::string KorGmLeaderboard::GetUpdateIdRequest(const std::vector<int>& leaderboardIds) {
    return fmt::format("{}", fmt::join(leaderboardIds, Seperator));
}

void KorGmLeaderboard::Initialize(const nlohmann::json& parameters, const OstGmGameSettings& gameSettings) {
    RemoteBool& enabled = LeaderboardConfig::Instance().LeaderboardEnabled;
    if (enabled.IsUpdated()) {
        SetUp(parameters, gameSettings);
        return;
    }
    // The parameters and settings are captured by copy because the remote value may arrive after
    // the login's call has returned and its references are gone.
    _enabledUpdated = engine::Subscription(enabled.ValueUpdated, [this, parameters, gameSettings] {
        // The first remote value decides; later ones are not listened to.
        _enabledUpdated = {};
        SetUp(parameters, gameSettings);
    });
}

void KorGmLeaderboard::SetUp(const nlohmann::json& parameters, const OstGmGameSettings& gameSettings) {
    // These checks also cover the rewards: with leaderboards switched off, or once set up, the
    // answer's rewards are not pushed here.
    if (_initialized || !LeaderboardConfig::Instance().LeaderboardEnabled ||
        !gameSettings.LeaderboardEnabled())
        return;
    // Nothing that fails here reaches the login's notification; the client then stays not set up.
    try {
        // On a const JSON object, operator[] requires that the key exists, so contains has to come
        // first here and below.
        if (parameters.contains("rewards")) PushRewards(parameters["rewards"]);
        // Rewards alone do not complete the set-up: the client stays closed to requests.
        if (!parameters.contains("leaderboards")) return;
        const std::vector<LeaderboardInfoDTO> infos = ReadInfos(parameters["leaderboards"]);
        // The region is stored before the controller raises its Initialized event, so handlers of
        // that event already find it.
        if (parameters.contains("countryCode") && parameters["countryCode"].is_string())
            LeaderboardDataOmbra::Instance().SetRegion(parameters["countryCode"].get<std::string>());
        // With no controller present the infos are dropped, yet the client counts as set up; a
        // later refresh can still bring the controller its first collection.
        if (KorLeaderboardController* controller = LeaderboardControllerOmbra::Instance())
            controller->SetLeaderboardCollection(infos);
    } catch (const std::exception& error) {
        Log().Error(std::string("The leaderboards of the login answer cannot be read: ") + error.what());
        return;
    }
    // Reached only when everything above was read. The controller puts its first ranking request
    // off until after the fixed update, so that request finds the flag set.
    _initialized = true;
}

engine::Routine KorGmLeaderboard::RefreshLeaderboardData(Callback<LeaderboardInfoDTO> onRefresh,
                                                         std::vector<int> leaderboardIds) {
    // The builder takes its own copy of the ids because leaderboardIds is moved into Send below.
    auto buildForm = [ids = leaderboardIds] {
        platform::FormBody form = PlayerForm();
        form.Add("countryCode", LeaderboardDataOmbra::Instance().Region());
        form.Add("lbPlayerData", LeaderboardDataOmbra::Instance().SerializedPlayerProfile());
        // With no ids the field is left out altogether, whereas the other two requests send it
        // with an empty text.
        if (!ids.empty()) form.Add("leaderboards", GetUpdateIdRequest(ids));
        return form;
    };
    auto handleBody = [onRefresh](const std::string& text) {
        const nlohmann::json body = nlohmann::json::parse(text);
        // contains is false for anything but an object, so without this check an array would pass
        // as a valid answer that merely lacks leaderboards.
        if (!body.is_object()) throw std::invalid_argument("The answer is not a JSON object.");
        // Pushed before the infos are read, so the rewards stay granted even if the "leaderboards"
        // text then fails to parse.
        if (body.contains("rewards")) PushRewards(body["rewards"]);
        std::optional<std::vector<LeaderboardInfoDTO>> infos;
        // Without the key infos stays empty, so the callback sees the same as after a failure
        // although the request succeeded.
        if (body.contains("leaderboards")) infos = ReadInfos(body["leaderboards"]);
        if (onRefresh) onRefresh(std::move(infos));
    };
    return Send(&_initialized, RefreshTexts, std::move(buildForm), std::move(leaderboardIds),
                std::move(handleBody), AnswerNone(onRefresh), false);
}

engine::Routine KorGmLeaderboard::GetRankingList(Callback<LeaderboardRankingDTO> onDataLoad,
                                                 std::vector<int> leaderboardIds) {
    auto handleBody = [onDataLoad](const std::string& text) {
        // auto copies the list; the collection it comes from is a temporary that is gone after
        // this statement.
        const auto rankings = nlohmann::json::parse(KorJsonUtility::WrapAsObject("leaderboards", text))
                                  .get<LeaderboardRankingCollectionDTO>()
                                  .Leaderboards();
        Log().Info(
            fmt::format("<color=yellow>Getting ranking lists for {} leaderboards.</color>", rankings.size()));
        for (const LeaderboardRankingDTO& ranking : rankings) {
            Log().Info(fmt::format("<color=yellow>Leaderboard {}, player count: {}</color>",
                                   ranking.LeaderBoardId(), ranking.Players().size()));
        }
        if (onDataLoad) onDataLoad(rankings);
    };
    // Differs from AnswerNone in one case: after an HTTP failure, a null callback leaves a
    // warning.
    auto answerNone = [onDataLoad](bool httpFailed) {
        if (onDataLoad)
            onDataLoad(std::nullopt);
        else if (httpFailed)
            engine::Log::Warning("LB: Data Load callback is null");
    };
    auto buildForm = [ids = leaderboardIds] {
        platform::FormBody form = PlayerForm();
        form.Add("leaderboards", GetUpdateIdRequest(ids));
        return form;
    };
    return Send(&_initialized, RankingTexts, std::move(buildForm), std::move(leaderboardIds),
                std::move(handleBody), std::move(answerNone), false);
}

engine::Routine KorGmLeaderboard::IncreaseScore(Callback<IncreaseScoreDTO> onRankChange,
                                                std::int64_t deltaScore, std::vector<int> leaderboardIds) {
    auto buildForm = [ids = leaderboardIds, deltaScore] {
        platform::FormBody form = PlayerForm();
        form.Add("leaderboards", GetUpdateIdRequest(ids));
        form.Add("playerData", LeaderboardDataOmbra::Instance().SerializedPlayerProfile());
        // The delta is signed, so a decrease is sent with its minus sign.
        form.Add("deltaScore", std::to_string(deltaScore));
        return form;
    };
    auto handleBody = [onRankChange](const std::string& text) {
        const auto rows = nlohmann::json::parse(KorJsonUtility::WrapAsObject("leaderboards", text))
                              .get<IncreaseScoreResponseDTO>()
                              .Leaderboards();
        // The logged ids come from the answer, not from the request, so a leaderboard the server
        // left out is missing from the line.
        std::vector<int> answered;
        for (const IncreaseScoreDTO& row : rows) answered.push_back(row.LeaderBoardId());
        Log().Info("<color=yellow>Increase score response came for " + GetUpdateIdRequest(answered) +
                   "</color>");
        if (onRankChange) onRankChange(rows);
    };
    // The final true makes Send log the exception's message as well, which the other two requests
    // do not ask for.
    return Send(&_initialized, IncreaseTexts, std::move(buildForm), std::move(leaderboardIds),
                std::move(handleBody), AnswerNone(onRankChange), true);
}
