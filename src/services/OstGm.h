#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/DateTime.h"
#include "core/OstLog.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/FormBody.h"
#include "services/GameSetup.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"

class OstGmLiveTune;
class OstGmPlayerProgress;
class OstGmReporting;
class OstRemoteSettingsProvider;

// The game-manager client's facade: logs the installation in to the server once per run and keeps
// what the answer carries. All of its state is static and lives for the run; constructing an OstGm
// sets up the sub-services.
class OstGm {
public:
    enum class InitializationStatus : std::int32_t {
        Failed = -1,
        NotStarted = 0,
        Initializing = 1,
        RetryingToSolveConnectionProblems = 2,
        WaitingToConnectInternet = 3,
        Initialized = 5,
    };

    // The parsed login answer (a JSON object) and the merged game settings.
    using InitializedAction = std::function<void(const nlohmann::json&, const OstGmGameSettings&)>;

    // Raised by an accepted login while Status still reads Initializing (or retrying).
    static inline engine::Event<const nlohmann::json&, const OstGmGameSettings&> Initialized;
    static inline engine::Event<InitializationStatus> StatusChanged;

    // Every endpoint is this address + "/" + its name; the host sets it from GameSetup::BaseUrl.
    // Empty means offline: the login never starts.
    static inline std::string OstGmTrackerUrl;
    // Store page addresses taking the store id; the host sets them from GameSetup.
    static inline std::string AndroidStorePagePrefix = GameSetup::kAndroidStorePagePrefix;
    static inline std::string IosStorePagePrefix = GameSetup::kIosStorePagePrefix;
    // The platform id sent from a device that is neither an iPhone nor an Android device.
    static inline int SimulatePlatform = 0;

    static constexpr int RetryIntervalInSeconds = 10;
    static constexpr const char* GameSettingsKey = "gameSettings";
    static constexpr const char* ServerTimeKey = "serverTime";

    // Stores gameSettings, then creates Reporting, LiveTune and PlayerProgress.
    explicit OstGm(const OstGmGameSettings& gameSettings);

    static const OstLog& Log();

    // Starts the login: it waits for connectivity and is retried every 10 s of real time until the
    // server accepts it.
    static void Initialize(std::unique_ptr<OstGmConfig> config);
    static bool IsInitialized() { return _playerId != 0; }
    static InitializationStatus Status() { return _status; }
    // 0 until a login was accepted.
    static std::int64_t PlayerId() { return _playerId; }

    static DateTime ServerTime() { return _serverTime; }
    static void SetServerTime(DateTime value);
    // The device's UTC time, corrected by the server clock once logged in.
    static DateTime ServerTimeNow();

    // Null until the login is started.
    static OstGmConfig* Config() { return _config.get(); }
    static void SetConfig(std::unique_ptr<OstGmConfig> config);
    static OstGmGameSettings& GameSettings() { return _gameSettings; }
    static OstRemoteSettingsProvider& RemoteSettings();
    // Null until an OstGm is constructed.
    static OstGmReporting* Reporting() { return _reporting.get(); }
    static OstGmLiveTune* LiveTune() { return _liveTune.get(); }
    static OstGmPlayerProgress* PlayerProgress() { return _playerProgress.get(); }

    // At once when logged in, else once inside the raising of Initialized.
    static void DoAfterInitialized(InitializedAction action);
    static void DoAfterInitialized(std::function<void()> action);

    // The platform's store page prefix followed by the store id.
    static std::string StorePageUrl();
    static void OpenStorePage();
    // A form holding "clientApiVersion", "secretKey" and "gameId", in this order.
    static platform::FormBody CreateRequest();

private:
    class WaitUntilWithTimeout;

    static void SetStatus(InitializationStatus status);
    // The login without storing a configuration: the 10-second retry comes back here.
    static void BeginInitialize();
    static engine::Routine InitializeRoutine();
    static void OnInitializationFailed();

    // Defined in OstGm.cpp, where their types are complete.
    static std::unique_ptr<OstGmReporting> _reporting;
    static std::unique_ptr<OstGmLiveTune> _liveTune;
    static std::unique_ptr<OstGmPlayerProgress> _playerProgress;
    static std::unique_ptr<OstRemoteSettingsProvider> _remoteSettings;
    static inline std::int64_t _playerId = 0;
    static inline InitializationStatus _status = InitializationStatus::NotStarted;
    static inline bool _failedOnce = false;
    static inline nlohmann::json _parameters = nlohmann::json::object();
    static inline OstGmGameSettings _gameSettings;
    static inline TimeSpan _serverClientTimeDiff{0};
    static inline DateTime _serverTime;
    static constexpr double _clientApiVersion = 1.2;
    static inline std::unique_ptr<OstGmConfig> _config;
};
