#pragma once

#include "ads/IRewardedTriggerStateHandler.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The game's handler: blocks the screen while a request runs and shows the loading, no-internet
// and ads-not-ready overlays.
class GameRewardedAdTriggerHandler final : public IRewardedTriggerStateHandler {
public:
    GameRewardedAdTriggerHandler() = default;
    explicit GameRewardedAdTriggerHandler(engine::ObjectRef<engine::GameObject> screenBlocker)
        : ScreenBlocker(std::move(screenBlocker)) {}

    // Set with the screen: an object that swallows input while it is active; may be empty.
    engine::ObjectRef<engine::GameObject> ScreenBlocker;

    void OnTrigger() override;
    void OnNoInternet() override;
    void OnWaitForAd() override;
    void OnAdReady() override;
    void OnAdNotReady() override;
    void OnAdFinished(bool watched) override;

private:
    void SetBlockerActive(bool active);
    static void CloseOverlayAndOpen(const std::string& contentType);
};
