/*
 * Lists the debug console's options and carries them out, passing values and actions on to the
 * player data, the game config and the ad, energy, leaderboard and OstGm services. The load hook
 * hands the one shared instance to the console once a scene has loaded. Options then ties each
 * entry to a getter and setter, or to an action, of that instance. Services reached through a
 * pointer may be absent: their actions then do nothing and their getters give 0. Clearing the
 * preferences and a successful A/B test update both end in DeleteEverythingAndQuit.
 */
#include "editor/DebugOptions.h"

#include <cstdint>
#include <functional>

#include "ads/OstAdController.h"
#include "economy/energy/EnergyController.h"
#include "engine/Application.h"
#include "engine/LoadHooks.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "platform/Preferences.h"
#include "platform/console/DebugConsole.h"
#include "services/OstGm.h"
#include "services/OstGmConfig.h"
#include "services/OstGmControllerBase.h"
#include "services/OstGmReporting.h"

DebugOptions& DebugOptions::Current() {
    // Made on the first call and kept until the program ends, which the callables built in Options
    // rely on, as they hold a pointer to it.
    static DebugOptions current;
    return current;
}

void DebugOptions::RegisterLoadHook() {
    // Only registers the step; the lambda, and with it the call to Current, waits for the
    // AfterSceneLoad phase.
    engine::LoadHooks::Add(engine::LoadPhase::AfterSceneLoad, "DebugOptions",
                           [] { platform::DebugConsole::AddOptionContainer(Current()); });
}

void DebugOptions::IncreaseScore() {
    // The amount is the one set through the IncreaseAmount option, so that option is set first and
    // this action run afterwards.
    if (LeaderboardControllerOmbra* leaderboards = LeaderboardControllerOmbra::Instance())
        leaderboards->IncreaseScore(static_cast<std::int64_t>(_increaseAmount));
}

void DebugOptions::ClearPlayerPrefs() {
    DeleteEverythingAndQuit();
}

int DebugOptions::AbTestId() const {
    const OstGmConfig* config = OstGm::Config();
    // A result of 0 can mean that there is no config or that the id is 0; the group below reads
    // the same way.
    return config ? config->AbTestId : 0;
}

void DebugOptions::SetAbTestId(int id) {
    // Changes the config object and reports nothing by itself; UpdateAbTest sends the id together
    // with the group. Setting both before that action avoids sending a new id with an old group.
    if (OstGmConfig* config = OstGm::Config()) config->AbTestId = id;
}

int DebugOptions::AbTestGroup() const {
    const OstGmConfig* config = OstGm::Config();
    return config ? config->AbTestGroup : 0;
}

void DebugOptions::SetAbTestGroup(int group) {
    if (OstGmConfig* config = OstGm::Config()) config->AbTestGroup = group;
}

void DebugOptions::UpdateAbTest() {
    const OstGmConfig* config = OstGm::Config();
    OstGmReporting* reporting = OstGm::Reporting();
    // Needs both: the config supplies the two values and the reporting object sends them.
    if (!config || !reporting) return;
    reporting->UpdateAbTestAttributes(config->AbTestId, config->AbTestGroup, [](bool success) {
        // Data is deleted only once the update is reported as successful, so a failed one leaves
        // the preferences and the running game alone. The lambda captures nothing and calls a
        // static method, so it doesn't depend on this object when the answer comes.
        if (success) DeleteEverythingAndQuit();
    });
}

void DebugOptions::SetIsAdsActive(bool) {
    _isBannerVisible = !_isBannerVisible;
    // The new state is kept even without an ad controller, in which case there is no banner to
    // tell.
    if (OstAdController* ads = OstAdController::Instance()) ads->ToggleBannerVisibility(_isBannerVisible);
}

void DebugOptions::StartBanner() {
    if (OstAdController* ads = OstAdController::Instance()) ads->StartBanner();
}

void DebugOptions::StartInterstitial() {
    if (OstAdController* ads = OstAdController::Instance()) ads->StartInterstitial();
}

void DebugOptions::StartRewarded() {
    if (OstAdController* ads = OstAdController::Instance()) ads->StartRewarded("");
}

int DebugOptions::UndoFreeUsage() const {
    // The three free-usage pairs keep no copy here: a getter shows what PlayerData holds at that
    // moment, and a setter hands the number straight to it.
    return PlayerData::UndoFreeUsages();
}

void DebugOptions::SetUndoFreeUsage(int count) {
    PlayerData::SetUndoFreeUsages(count);
}

int DebugOptions::PopOneFreeUsage() const {
    return PlayerData::PopOneFreeUsages();
}

void DebugOptions::SetPopOneFreeUsage(int count) {
    PlayerData::SetPopOneFreeUsages(count);
}

int DebugOptions::RainbowBallFreeUsage() const {
    return PlayerData::RainbowBallFreeUsages();
}

void DebugOptions::SetRainbowBallFreeUsage(int count) {
    PlayerData::SetRainbowBallFreeUsages(count);
}

float DebugOptions::BaloonMovementDuration() const {
    // GameConfig is reached by reference, so the balloon values need no check for a missing
    // instance, unlike the controllers above.
    return GameConfig::Instance().BaloonMovementDuration();
}

void DebugOptions::SetBaloonMovementDuration(float seconds) {
    GameConfig::Instance().SetBaloonMovementDuration(seconds);
}

float DebugOptions::BaloonSpawnInterval() const {
    return GameConfig::Instance().BaloonSpawnInterval();
}

void DebugOptions::SetBaloonSpawnInterval(float seconds) {
    GameConfig::Instance().SetBaloonSpawnInterval(seconds);
}

void DebugOptions::StartInfiniteEnergy() {
    if (EnergyController* energy = EnergyController::Instance()) energy->OnInfiniteEnergyUsed(0);
}

bool DebugOptions::ForceCustomBuildNumberUsage() const {
    // The build number settings are static in OstGmControllerBase, so they can be read and changed
    // before any controller object exists.
    return OstGmControllerBase::IsCustomBuildNumberUsageForced();
}

void DebugOptions::SetForceCustomBuildNumberUsage(bool forced) {
    OstGmControllerBase::SetIsCustomBuildNumberUsageForced(forced);
}

float DebugOptions::CustomBuildNumber() const {
    return OstGmControllerBase::CustomBuildNumber();
}

void DebugOptions::SetCustomBuildNumber(float buildNumber) {
    OstGmControllerBase::SetCustomBuildNumber(buildNumber);
}

std::vector<platform::DebugOption> DebugOptions::Options() {
    using platform::DebugOption;
    using std::bind_front;
    using Sheet = DebugOptions;
    // Value entries take a getter and a setter, and actions a single callable. Each is bound to
    // this object, so the returned entries must not outlive it. The getters are bound, not called,
    // so building the list reads no value; a new option appears in the list only once it is added
    // here.
    return {
        DebugOption::Int("Leaderboard", "IncreaseAmount", bind_front(&Sheet::IncreaseAmount, this),
                         bind_front(&Sheet::SetIncreaseAmount, this), 1),
        DebugOption::Action("Leaderboard", "Increase Score", bind_front(&Sheet::IncreaseScore, this), 1),
        DebugOption::Action("Data", "ClearPlayerPrefs", bind_front(&Sheet::ClearPlayerPrefs, this)),
        DebugOption::Int("OstGm", "ABTestId", bind_front(&Sheet::AbTestId, this),
                         bind_front(&Sheet::SetAbTestId, this), 4),
        DebugOption::Int("OstGm", "ABTestGroup", bind_front(&Sheet::AbTestGroup, this),
                         bind_front(&Sheet::SetAbTestGroup, this), 5),
        DebugOption::Action("OstGm", "Update AbTest", bind_front(&Sheet::UpdateAbTest, this), 6),
        DebugOption::YesNo("Ads", "ToggleBannerVisibility", bind_front(&Sheet::IsAdsActive, this),
                           bind_front(&Sheet::SetIsAdsActive, this)),
        DebugOption::Action("Ads", "StartBanner", bind_front(&Sheet::StartBanner, this)),
        DebugOption::Action("Ads", "StartInterstitial", bind_front(&Sheet::StartInterstitial, this)),
        DebugOption::Action("Ads", "StartRewarded", bind_front(&Sheet::StartRewarded, this)),
        DebugOption::Int("BonusCounts", "UndoFreeUsage", bind_front(&Sheet::UndoFreeUsage, this),
                         bind_front(&Sheet::SetUndoFreeUsage, this)),
        DebugOption::Int("BonusCounts", "PopOneFreeUsage", bind_front(&Sheet::PopOneFreeUsage, this),
                         bind_front(&Sheet::SetPopOneFreeUsage, this)),
        DebugOption::Int("BonusCounts", "RainbowBallFreeUsage",
                         bind_front(&Sheet::RainbowBallFreeUsage, this),
                         bind_front(&Sheet::SetRainbowBallFreeUsage, this)),
        DebugOption::Float("Baloon", "BaloonMovementDuration",
                           bind_front(&Sheet::BaloonMovementDuration, this),
                           bind_front(&Sheet::SetBaloonMovementDuration, this)),
        DebugOption::Float("Baloon", "BaloonSpawnInterval", bind_front(&Sheet::BaloonSpawnInterval, this),
                           bind_front(&Sheet::SetBaloonSpawnInterval, this)),
        DebugOption::Action("Misc", "ToggleDebugText", bind_front(&Sheet::ToggleDebugText, this)),
        DebugOption::Action("Misc", "StartInfiniteEnergy", bind_front(&Sheet::StartInfiniteEnergy, this)),
        DebugOption::YesNo("Project Settings", "ForceCustomBuildNumberUsage",
                           bind_front(&Sheet::ForceCustomBuildNumberUsage, this),
                           bind_front(&Sheet::SetForceCustomBuildNumberUsage, this)),
        DebugOption::Float("Project Settings", "CustomBuildNumber",
                           bind_front(&Sheet::CustomBuildNumber, this),
                           bind_front(&Sheet::SetCustomBuildNumber, this)),
    };
}

void DebugOptions::OnPropertyChanged(const std::string& name) {
    // Raises two events for one change, in this order: the first passes the sheet along with the
    // name, the second the name alone for listeners that don't need the sheet.
    PropertyChanged.Raise(*this, name);
    OptionChanged.Raise(name);
}

void DebugOptions::DeleteEverythingAndQuit() {
    // Deleting comes before quitting, so the preferences are dealt with by the time the shutdown
    // is requested.
    platform::Preferences::DeleteAllAndDetach();
    engine::Application::Quit();
}
