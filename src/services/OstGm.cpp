/*
 * Logs the installation in to the game server and keeps the answer in static state that the other
 * services read. Initialize stores the configuration, BeginInitialize settles the cases that send
 * no request and waits for connectivity, and InitializeRoutine sends the form, checks the answer
 * and applies it. A rejected answer is not applied; OnInitializationFailed then schedules
 * BeginInitialize again. A non-zero _playerId is the mark of a completed login: it stops further
 * attempts, switches ServerTimeNow to corrected time and lets DoAfterInitialized run its action at
 * once.
 */
#include "services/OstGm.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "core/DateTimeExtensions.h"
#include "core/DateTimeText.h"
#include "engine/Time.h"
#include "platform/AppInfo.h"
#include "platform/HttpResponse.h"
#include "platform/UrlOpener.h"
#include "services/InternetConnectionController.h"
#include "services/OstGmHelper.h"
#include "services/OstGmHttp.h"
#include "services/OstGmLiveTune.h"
#include "services/OstGmPlayerProgress.h"
#include "services/OstGmRemoteSettings.h"
#include "services/OstGmReporting.h"

std::unique_ptr<OstGmReporting> OstGm::_reporting;
std::unique_ptr<OstGmLiveTune> OstGm::_liveTune;
std::unique_ptr<OstGmPlayerProgress> OstGm::_playerProgress;
std::unique_ptr<OstRemoteSettingsProvider> OstGm::_remoteSettings;

// Tested once per frame: ends when the predicate holds or the scaled time ran out (the predicate
// is not asked once it has).
class OstGm::WaitUntilWithTimeout {
public:
    WaitUntilWithTimeout(std::function<bool()> predicate, float timeout)
        : _predicate(std::move(predicate)), _timeout(timeout) {}

    bool KeepWaiting() {
        // Each call spends one frame's delta time, so calling this twice in a frame would shorten
        // the wait.
        _timeout -= engine::Time::DeltaTime();
        if (_timeout <= 0.0f) return false;
        return !_predicate();
    }

private:
    std::function<bool()> _predicate;
    float _timeout;
};

namespace {

constexpr double FirstTimeOutSeconds = 5.0;
// Used for every attempt after the first failure, because _failedOnce is not cleared again.
constexpr double RetryTimeOutSeconds = 10.0;
constexpr float AdvertisingIdWaitSeconds = 5.0f;

// A whole number, or a text holding one; nothing for anything else.
std::optional<std::int64_t> ReadInteger(const nlohmann::json& value) {
    // A JSON number with a fraction part, such as 42.0, is not an integer here and ends up as
    // nothing.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "42" gives 42 and "-7" gives -7, while "42a" stops early
    // and " 42" fails on the space, so both give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// What an accepted login answer carries, read in full before any of it is applied.
struct LoginAnswer {
    std::int64_t playerId = 0;
    std::optional<std::pair<int, int>> abTest;
    std::optional<OstGmGameSettings> gameSettings;
    std::optional<std::int64_t> serverTimeMs;
};

// The answer's fields; the error text when it cannot log the player in.
std::variant<LoginAnswer, std::string> ReadLoginAnswer(const nlohmann::json& answer, const OstLog& log) {
    // Only a missing or unusable player id rejects the answer. Every other field is optional: when
    // it cannot be read it is logged and left empty, and the login still succeeds.
    LoginAnswer read;
    const auto playerId = answer.contains("playerId") ? ReadInteger(answer["playerId"]) : std::nullopt;
    // Zero is refused because IsInitialized takes a zero _playerId to mean "not logged in".
    if (!playerId || *playerId == 0) return std::string("the answer carries no player id");
    read.playerId = *playerId;

    if (answer.contains("abTestId")) {
        const auto id = ReadInteger(answer["abTestId"]);
        // A missing group reads as 0.
        const auto group = answer.contains("abTestGroup") ? ReadInteger(answer["abTestGroup"])
                                                          : std::optional<std::int64_t>{0};
        // An id of "7" without a group gives the pair (7, 0), but a group that is present and
        // unreadable discards the id as well, so the configuration keeps its previous pair.
        if (id && group)
            read.abTest = std::pair{static_cast<int>(*id), static_cast<int>(*group)};
        else
            log.Warning("The A/B test of the answer is not a pair of integers; it is ignored");
    }

    if (answer.contains(OstGm::GameSettingsKey)) {
        const nlohmann::json& value = answer[OstGm::GameSettingsKey];
        // The settings may arrive as a nested JSON value or as a text that itself holds JSON.
        read.gameSettings = value.is_string() ? OstGmGameSettings::FromJsonText(value.get<std::string>())
                                              : OstGmGameSettings::FromJson(value);
        if (!read.gameSettings)
            log.Warning("The game settings of the answer cannot be read; the local ones stay");
    }

    if (answer.contains(OstGm::ServerTimeKey)) {
        read.serverTimeMs = ReadInteger(answer[OstGm::ServerTimeKey]);
        if (!read.serverTimeMs) log.Warning("The server time of the answer is not an integer; it is ignored");
    }
    return read;
}

}  // namespace

OstGm::OstGm(const OstGmGameSettings& gameSettings) {
    _gameSettings = gameSettings;
    // The services are static and outlive this object. Constructing another OstGm replaces them,
    // which invalidates pointers obtained earlier from Reporting, LiveTune or PlayerProgress.
    _reporting = std::make_unique<OstGmReporting>();
    _liveTune = std::make_unique<OstGmLiveTune>();
    _playerProgress = std::make_unique<OstGmPlayerProgress>(gameSettings.PersistentProgressEnabled);
}

const OstLog& OstGm::Log() {
    static const OstLog log("OstGm", DebugLevels::Debug);
    return log;
}

void OstGm::Initialize(std::unique_ptr<OstGmConfig> config) {
    // A logged-in run keeps its configuration; BeginInitialize only warns then.
    if (!IsInitialized()) _config = std::move(config);
    BeginInitialize();
}

void OstGm::BeginInitialize() {
    if (IsInitialized()) {
        Log().Warning("Already initialized!", "Initialize");
        return;
    }
    // This exit schedules no retry, unlike OnInitializationFailed: a missing configuration or game
    // id would not change by waiting.
    if (!_config || _config->GameId == 0) {
        Log().Error("Please change default gameId to a valid value!");
        // Without a valid game there is no login; the game still starts on its cached or built-in settings.
        SetStatus(InitializationStatus::Failed);
        return;
    }
    if (OstGmTrackerUrl.empty()) {
        // Offline build: the remote settings start from the cache or the defaults.
        Log().Info("No server address is set: the game runs offline", "Initialize");
        SetStatus(InitializationStatus::WaitingToConnectInternet);
        return;
    }
    if (!InternetConnectionController::HasConnection())
        SetStatus(InitializationStatus::WaitingToConnectInternet);
    // The callback may run much later, so it captures nothing and the routine checks again whether
    // a login has succeeded in the meantime.
    InternetConnectionController::DoAfterConnectionAvailable([] {
        Log().Debug("Initialization is started");
        SetStatus(InitializationStatus::Initializing);
        CoroutineController::StartCoroutine(InitializeRoutine());
    });
}

engine::Routine OstGm::InitializeRoutine() {
    if (IsInitialized()) {
        Log().Warning("Already initialized!", "InitializeRoutine");
        co_return;
    }
    if (platform::AppInfo::IsIos()) {
        // Shared ownership lets every copy of the closure below count down the same remaining
        // time.
        auto wait = std::make_shared<WaitUntilWithTimeout>([] { return _config->IsAdvertisingIdReceived; },
                                                           AdvertisingIdWaitSeconds);
        // WaitUntil ends when its function returns true, hence the negation of KeepWaiting.
        engine::WaitUntil advertisingIdOrTimeOut{[wait] { return !wait->KeepWaiting(); }};
        co_yield std::move(advertisingIdOrTimeOut);
    }

    // Bound only after the wait above, because Initialize may replace the configuration while no
    // login has succeeded. For the same reason this reference is not used after the next yield;
    // later steps go through _config.
    const OstGmConfig& config = *_config;
    const std::optional<std::string> advertisingId = config.AdvertisingId();
    // Remembered before the request is sent, so that the id is marked as updated only if this very
    // request carried it, even if one arrives while the answer is pending. An empty id, stored for
    // the zeroed one, is not sent.
    const bool advertiserIdSent = advertisingId && !advertisingId->empty();
    Log().Debug(
        fmt::format("gameId: {}, platform: {}, deviceId: {}, advertiserId: {}, userAge: {}, lang: {}, "
                    "deviceModel: {}, deviceOs: {}",
                    config.GameId, config.PlatformId(), config.DeviceId, advertisingId.value_or(""),
                    config.UserAge(), config.Language, config.DeviceModel, config.DeviceOs));

    platform::FormBody form = CreateRequest();
    form.Add("platform", std::to_string(config.PlatformId()));
    form.Add("environment", std::to_string(config.Environment()));
    form.Add("deviceId", config.DeviceId);
    form.Add("userAge", std::to_string(config.UserAge()));
    form.Add("lang", config.Language);
    form.Add("deviceModel", config.DeviceModel);
    form.Add("deviceOs", config.DeviceOs);
    // The default format gives the shortest text, "1.2" for 1.2f, where std::to_string would give
    // "1.200000".
    form.Add("clientVersion", fmt::format("{}", config.ClientVersion()));
    if (advertiserIdSent) form.Add("advertiserId", *advertisingId);

    Log().Debug("Sending INITIALIZATION request to server: " + OstGmTrackerUrl);
    double timeOut = FirstTimeOutSeconds;
    if (_failedOnce) {
        // On a retry this follows the Initializing status set by BeginInitialize, so listeners see
        // both changes.
        SetStatus(InitializationStatus::RetryingToSolveConnectionProblems);
        timeOut = RetryTimeOutSeconds;
    }
    const platform::HttpRequestHandle request = OstGmHttp::Post("initialize", form, timeOut);
    engine::WaitUntil answered{[request] { return request.IsDone(); }};
    co_yield std::move(answered);

    Log().Debug("Received initialization response.");
    const platform::HttpResponse& response = request.Response();
    std::optional<nlohmann::json> result;
    // Starts as the transport's error and is replaced when the body was readable but could not log
    // the player in.
    std::string error = response.error;
    std::optional<LoginAnswer> answer;
    if (response.status == 200 && OstGmHelper::GetServerResult(response.body, result)) {
        auto read = ReadLoginAnswer(*result, Log());
        if (auto* accepted = std::get_if<LoginAnswer>(&read))
            answer = std::move(*accepted);
        else
            error = std::get<std::string>(read);
    }
    if (!answer) {
        Log().Warning(fmt::format("Initialization FAILED!\nresponseCode: {}\nerror: {}\ntext: {}",
                                  response.status, error, platform::BodyForLog(response.body)));
        OnInitializationFailed();
        co_return;
    }

    // From here on the answer is accepted and applied. The fields in answer are copies, so moving
    // the JSON away does not affect them.
    _parameters = std::move(*result);
    // Set before the server time and the event: SetServerTime logs ServerTimeNow, which is
    // corrected only once IsInitialized holds, and handlers of Initialized may ask for it too.
    _playerId = answer->playerId;
    if (answer->abTest) {
        _config->AbTestId = answer->abTest->first;
        _config->AbTestGroup = answer->abTest->second;
    }
    if (advertiserIdSent) _config->SetIsAdvertisingIdUpdated(true);
    // Merged before the event is raised, so its handlers already see the server's settings.
    if (answer->gameSettings) _gameSettings.CopyFrom(*answer->gameSettings);
    if (answer->serverTimeMs) SetServerTime(DateTimeExtensions::FromUnixTimestamp(*answer->serverTimeMs));
    Initialized.Raise(_parameters, _gameSettings);
    SetStatus(InitializationStatus::Initialized);
    Log().Debug("Initialization to GM server completed! PlayerId: " + std::to_string(_playerId),
                "InitializeRoutine");
}

void OstGm::OnInitializationFailed() {
    _failedOnce = true;
    // Calls BeginInitialize rather than Initialize, so the retry reuses the stored configuration.
    CoroutineController::DoAfterGivenTime(static_cast<float>(RetryIntervalInSeconds),
                                          [] { BeginInitialize(); });
    SetStatus(InitializationStatus::Failed);
}

void OstGm::SetStatus(InitializationStatus status) {
    // Setting the current status again raises nothing. A repeated failure is still announced,
    // because the attempt passed through other statuses in between.
    if (_status == status) return;
    _status = status;
    StatusChanged.Raise(status);
}

void OstGm::SetServerTime(DateTime value) {
    _serverTime = value;
    // Positive when the device clock is ahead. With the device at 12:00:10 and the server at
    // 12:00:00 the difference is 10 s; five seconds later ServerTimeNow turns the device's
    // 12:00:15 into 12:00:05.
    _serverClientTimeDiff = DateTime::UtcNow() - value;
    const double seconds = std::chrono::duration<double>(_serverClientTimeDiff).count();
    Log().Info("Server Time is set to " + DateTimeText::ToInvariantString(ServerTimeNow()) +
               " Time Difference is " + fmt::format("{}", seconds));
}

DateTime OstGm::ServerTimeNow() {
    const DateTime now = DateTime::UtcNow();
    return IsInitialized() ? now - _serverClientTimeDiff : now;
}

void OstGm::SetConfig(std::unique_ptr<OstGmConfig> config) {
    // Replaces the configuration even after a login, unlike Initialize, and so invalidates
    // pointers obtained from Config.
    _config = std::move(config);
}

OstRemoteSettingsProvider& OstGm::RemoteSettings() {
    // Created on first use, so it does not depend on an OstGm having been constructed.
    if (!_remoteSettings) _remoteSettings = std::make_unique<OstGmRemoteSettings>();
    return *_remoteSettings;
}

void OstGm::DoAfterInitialized(InitializedAction action) {
    if (IsInitialized()) {
        action(_parameters, _gameSettings);
        return;
    }
    // The handler passes on the static members instead of the event's arguments; the login raises
    // the event with those same objects.
    Initialized.Once([action = std::move(action)](const nlohmann::json&, const OstGmGameSettings&) {
        action(_parameters, _gameSettings);
    });
}

void OstGm::DoAfterInitialized(std::function<void()> action) {
    DoAfterInitialized(
        [action = std::move(action)](const nlohmann::json&, const OstGmGameSettings&) { action(); });
}

std::string OstGm::StorePageUrl() {
    // Every platform other than Android, the desktop included, uses the iOS prefix.
    const std::string& prefix = platform::AppInfo::IsAndroid() ? AndroidStorePagePrefix : IosStorePagePrefix;
    return prefix + _gameSettings.AppStoreId();
}

void OstGm::OpenStorePage() {
    platform::UrlOpener::Open(StorePageUrl());
}

platform::FormBody OstGm::CreateRequest() {
    platform::FormBody form;
    form.Add("clientApiVersion", fmt::format("{}", _clientApiVersion));
    // Usable before a configuration exists: the key is then empty and the game id 0.
    form.Add("secretKey", _config ? _config->SecretKey : std::string());
    form.Add("gameId", std::to_string(_config ? _config->GameId : 0));
    return form;
}
