/*
 * Hosts the game-manager client inside the scene: it hands the scene's values to OstGm, starts the
 * login and passes application events on to listeners. OnAwake must run before Start, because it
 * sets the server address and constructs the OstGm whose services are used later. The static
 * initialized flag follows the remote settings, not the login, so code waiting on
 * DoAfterInitialized may run without a logged-in player. Pause and focus events are held back
 * until the first fixed update has passed.
 */
#include "services/OstGmControllerBase.h"

#include <cmath>
#include <memory>
#include <typeindex>
#include <utility>

#include "core/BoolText.h"
#include "core/CoroutineController.h"
#include "core/NumberText.h"
#include "core/PlayerStats.h"
#include "core/RuntimeTypeName.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/Preferences.h"
#include "services/InternetConnectionController.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmGameSettings.h"
#include "services/OstGmIDFAController.h"
#include "services/OstGmLiveTune.h"
#include "services/OstRemoteSettingsProvider.h"

namespace {

constexpr const char* IsCustomBuildNumberUsageForcedKey = "IsCustomBuildNumberUsageForced";
constexpr const char* CustomBuildNumberKey = "CustomBuildNumber";

}  // namespace

OstGmControllerBase::OstGmControllerBase()
    : IdfaAuthenticationOnInitialize("idfaAuthenticationOnInitialize", true),
      Log("OstGmControllerBase", DebugLevels::Debug) {}

void OstGmControllerBase::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized()) {
        action();
        return;
    }
    // Initialized is also raised when the flag goes back to false, so the condition keeps the
    // action waiting for a change to true.
    Initialized.Once([] { return IsInitialized(); }, std::move(action));
}

bool OstGmControllerBase::IsCustomBuildNumberUsageForced() {
    return platform::Preferences::GetInt(IsCustomBuildNumberUsageForcedKey, 0) == 1;
}

void OstGmControllerBase::SetIsCustomBuildNumberUsageForced(bool forced) {
    platform::Preferences::SetInt(IsCustomBuildNumberUsageForcedKey, forced ? 1 : 0);
}

float OstGmControllerBase::CustomBuildNumber() {
    return platform::Preferences::GetFloat(CustomBuildNumberKey, 0.0f);
}

void OstGmControllerBase::SetCustomBuildNumber(float buildNumber) {
    platform::Preferences::SetFloat(CustomBuildNumberKey, buildNumber);
}

// Has to be called before OnAwake, which copies the addresses and settings from here; Start then
// takes the game id and secret key.
void OstGmControllerBase::SetSceneValues(const GameSetup& setup) {
    _sceneValues = setup;
}

void OstGmControllerBase::SetIsInitialized(bool initialized) {
    if (_isInitialized == initialized) return;
    _isInitialized = initialized;
    // The event carries no value and is raised for changes in both directions; handlers must ask
    // IsInitialized.
    Initialized.Raise();
}

void OstGmControllerBase::OnAwake() {
    gameObject().GetScene().DontDestroyOnLoad(gameObject());
    _firstFrame = true;
    // Done here and not in the constructor, where typeid would still name the base class instead
    // of the derived one.
    Log = OstLog(RuntimeTypeName(typeid(*this)), DebugLevels::Debug);
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        _firstFrame = false;
        Log.Debug("First frame finished!");
    });
    InternetConnectionController::Initialize();
    // The platform's HTTP client always validates server certificates and host names.

    // Only the phone builds have a store id of their own.
    const std::string storeId;
    OstGm::OstGmTrackerUrl = _sceneValues.BaseUrl;
    OstGm::AndroidStorePagePrefix = _sceneValues.AndroidStorePagePrefix;
    OstGm::IosStorePagePrefix = _sceneValues.IosStorePagePrefix;
    const GameSettings& settings = _sceneValues.Settings;
    // The object itself is dropped when this method ends; it is constructed for its effect on the
    // static settings and services.
    [[maybe_unused]] const OstGm client{OstGmGameSettings(storeId, settings.LegacyMarketingEnabled,
                                                          settings.SubscriptionEnabled,
                                                          settings.PersistentProgressEnabled)};
    if (OstGmLiveTune* liveTune = OstGm::LiveTune()) {
        // The live-tune service is static and can outlive this controller, so the subscription is
        // kept in order to be ended in OnDestroy.
        _qualitySettingsApplied =
            engine::Subscription(liveTune->QualitySettingsApplied,
                                 [this](int qualitySetting) { OnQualitySettingsApplied(qualitySetting); });
    }
    _statsSavedOnPause = engine::Subscription(PauseStateChanged, &PlayerStats::OnApplicationPause);
    _statsSavedOnQuit = engine::Subscription(ApplicationQuit, &PlayerStats::OnApplicationQuit);
}

void OstGmControllerBase::OnDestroy() {
    // Only this handler captures the controller; the two PlayerStats handlers are plain functions
    // without an instance.
    _qualitySettingsApplied.Reset();
}

void OstGmControllerBase::Start() {
    Initialize();
    // The pending action sits in a static event, which may be raised after this controller is
    // gone; WhileAlive guards the captured pointer.
    DoAfterInitialized(engine::WhileAlive(*this, [this] { AfterInitialized(); }));
}

void OstGmControllerBase::Initialize() {
    Log.Debug("Initializing");
    auto config = std::make_unique<OstGmConfig>(_sceneValues.GameId, _sceneValues.SecretKey);
    // Registered before the login starts, because OstGm::Initialize can change the status before
    // it returns, for example when the game id is 0.
    OstGm::RemoteSettings().DoAfterInitialized([] { SetIsInitialized(true); });
    OstGm::Initialize(std::move(config));
}

void OstGmControllerBase::AfterInitialized() {
    if (IdfaAuthenticationOnInitialize.Value()) {
        OstGmIDFAController::TryToInitiateAuthorization(true, true, nullptr);
    }
    const std::optional<bool> updateRequired = IsUpdateRequired();
    // Without a login the answer is unknown, which counts as no update required, so an offline
    // start is not blocked.
    if (updateRequired.value_or(false)) {
        Log.Warning("Min Client Version requirement does NOT satisfied!");
        UpdateRequired.Raise();
    }
}

std::optional<bool> OstGmControllerBase::IsUpdateRequired() const {
    if (!OstGm::IsInitialized()) {
        Log.Warning("Ostrel GM is not initialized yet!");
        return std::nullopt;
    }
    const float clientVersion = OstGm::Config()->ClientVersion();
    const float minClientVersion = OstGm::GameSettings().MinClientVersion();
    Log.Debug("ClientVersion: " + NumberText::General(clientVersion));
    Log.Debug("MinClientVersion: " + NumberText::General(minClientVersion));
    // Equal versions pass: a minimum of 1.2 accepts client 1.2, while 1.3 requires an update.
    return minClientVersion > clientVersion;
}

void OstGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
    // Setting 10 gives 18/18, the full size, and setting 1 gives 9/18, half of it: 1920 x 1080
    // becomes 960 x 540.
    const float multiplier = static_cast<float>(qualitySetting + 8) / 18.0f;
    Log.Debug("QualitySetting: " + std::to_string(qualitySetting) +
                  "Multiplier: " + NumberText::General(multiplier),
              "ApplyQualitySettings");
    const OstGmLiveTune* liveTune = OstGm::LiveTune();
    if (!liveTune) return;
    // Scaled from the initial size, not the current one, so applying settings repeatedly does not
    // shrink the picture further each time.
    const int width = NumberText::RoundToEven(multiplier * static_cast<float>(liveTune->InitialWidth()));
    const int height = NumberText::RoundToEven(multiplier * static_cast<float>(liveTune->InitialHeight()));
    if (ApplyScreenResolution) ApplyScreenResolution(width, height);
    Log.Debug("Resolution is set. W: " + std::to_string(width) + ", H: " + std::to_string(height));
    if (width != liveTune->InitialWidth() || height != liveTune->InitialHeight()) {
        Log.Debug("Resolution is changed!");
        ResolutionChanged.Raise(width, height);
    }
}

void OstGmControllerBase::OnApplicationPause(bool paused) {
    Log.Debug(BoolText(paused), "OnApplicationPause");
    if (_firstFrame) {
        Log.Debug("On first frame. Will not fire Pause event.");
        return;
    }
    // Stored before the event so that its handlers read the new time. The configuration is null
    // until Start has run.
    if (paused && OstGm::Config()) OstGm::Config()->SetLastActiveAt(DateTime::UtcNow());
    PauseStateChanged.Raise(paused);
}

void OstGmControllerBase::OnApplicationFocus(bool hasFocus) {
    Log.Debug(BoolText(hasFocus), "OnApplicationFocus");
    if (_firstFrame) {
        Log.Debug("On first frame. Will not fire Focus event.");
        return;
    }
    FocusStateChanged.Raise(hasFocus);
}

void OstGmControllerBase::OnApplicationQuit() {
    // Unlike pause and focus, quitting is not held back on the first frame, so the time and the
    // player's stats are saved even then.
    if (OstGm::Config()) OstGm::Config()->SetLastActiveAt(DateTime::UtcNow());
    ApplicationQuit.Raise();
}
