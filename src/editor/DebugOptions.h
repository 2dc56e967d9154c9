#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "platform/console/DebugOptionContainer.h"

// The testers' sheet of the debug console: switches, numbers and actions, each a thin bridge to the
// class that owns the value or the action. Its own values live for the run only.
class DebugOptions : public platform::DebugOptionContainer {
public:
    // Made on first use, with the banner taken as showing.
    static DebugOptions& Current();
    // Adds Current to the console's registry once the first scene has loaded.
    static void RegisterLoadHook();

    // The sheet and the member's name.
    engine::Event<const DebugOptions&, const std::string&> PropertyChanged;
    // Only the sheet's toggle changes it.
    bool ShowLevelText = false;

    int IncreaseAmount() const { return _increaseAmount; }
    void SetIncreaseAmount(int amount) { _increaseAmount = amount; }
    void IncreaseScore();

    // Deletes every preference, then quits; the next run starts with an empty store.
    void ClearPlayerPrefs();

    // The game-manager client's assignment, in memory only; 0 before the client is set up.
    int AbTestId() const;
    void SetAbTestId(int id);
    int AbTestGroup() const;
    void SetAbTestGroup(int group);
    // Sends the assignment; once the server took it, clears the preferences and quits.
    void UpdateAbTest();

    bool IsAdsActive() const { return _isBannerVisible; }
    // Whatever is written, flips the banner.
    void SetIsAdsActive(bool ignored);
    void StartBanner();
    void StartInterstitial();
    void StartRewarded();

    int UndoFreeUsage() const;
    void SetUndoFreeUsage(int count);
    int PopOneFreeUsage() const;
    void SetPopOneFreeUsage(int count);
    int RainbowBallFreeUsage() const;
    void SetRainbowBallFreeUsage(int count);

    float BaloonMovementDuration() const;
    void SetBaloonMovementDuration(float seconds);
    float BaloonSpawnInterval() const;
    void SetBaloonSpawnInterval(float seconds);

    void ToggleDebugText() { ShowLevelText = !ShowLevelText; }
    // For the remote default duration.
    void StartInfiniteEnergy();

    bool ForceCustomBuildNumberUsage() const;
    void SetForceCustomBuildNumberUsage(bool forced);
    float CustomBuildNumber() const;
    void SetCustomBuildNumber(float buildNumber);

    std::vector<platform::DebugOption> Options() override;

    // Raises PropertyChanged and the console's OptionChanged.
    void OnPropertyChanged(const std::string& name);

private:
    DebugOptions() = default;

    static void DeleteEverythingAndQuit();

    int _increaseAmount = 0;
    bool _isBannerVisible = true;
};
