#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/OstLog.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "services/GameSetup.h"
#include "services/RemoteVariable.h"

// The scene component that hosts the game-manager client: builds it when created, logs in when it
// starts, counts itself initialised once the remote settings are ready, and relays the
// application's pause, focus and quit to the rest of the game (except during the first frame).
class OstGmControllerBase : public SingletonBehaviour<OstGmControllerBase> {
public:
    static inline engine::Event<> Initialized;
    static inline engine::Event<bool> PauseStateChanged;
    static inline engine::Event<bool> FocusStateChanged;
    static inline engine::Event<> ApplicationQuit;
    static inline engine::Event<> UpdateRequired;
    static inline engine::Event<int, int> ResolutionChanged;

    // Sets the screen resolution a quality step asks for. The window front end scales its drawing
    // to it (never full screen); headless runs leave it empty and nothing happens.
    static inline std::function<void(int width, int height)> ApplyScreenResolution;

    OstGmControllerBase();

    static bool IsInitialized() { return _isInitialized; }
    static void DoAfterInitialized(std::function<void()> action);

    // Kept for the debug options sheet.
    static bool IsCustomBuildNumberUsageForced();
    static void SetIsCustomBuildNumberUsageForced(bool forced);
    static float CustomBuildNumber();
    static void SetCustomBuildNumber(float buildNumber);

    // The values set with the scene; to be called before the component wakes.
    void SetSceneValues(const GameSetup& setup);

    // Nothing when the game-manager has not logged in.
    std::optional<bool> IsUpdateRequired() const;
    void Initialize();
    virtual void OnQualitySettingsApplied(int qualitySetting);

    RemoteBool IdfaAuthenticationOnInitialize;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    OstLog Log;

private:
    static void SetIsInitialized(bool initialized);
    void AfterInitialized();

    static inline bool _isInitialized = false;

    // Game id, secret key, game settings record and server addresses.
    GameSetup _sceneValues;
    bool _firstFrame = false;
    engine::Subscription _qualitySettingsApplied;
    engine::Subscription _statsSavedOnPause;
    engine::Subscription _statsSavedOnQuit;
};
