#pragma once

#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/SingletonBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

class CarouselPage;
class NewCarouselSlider;
namespace engine {
class GameObject;
}

// Energy gates level starts: a defeat, or quitting during a level, costs one unit; units come back
// one every add seconds up to the cap, timed on the server clock by the stored date at which the
// energy will be full, so the refill goes on while the game is closed. Infinite energy lets the
// player lose without cost until its stored end.
class EnergyController : public SingletonBehaviour<EnergyController> {
public:
    static inline const std::string InfiniteText = "∞";
    static inline const std::string FullText = "FULL";
    static constexpr const char* EnergyDepletedEvent = "EnergyDepleted";

    static inline engine::Event<> Initialized;
    // The energy count, or "∞" while infinite energy is on.
    static inline engine::Event<const std::string&> EnergyUpdated;
    // The countdown to the next unit (or to the end of infinite energy), or "FULL".
    static inline engine::Event<const std::string&> TimeUpdated;

    struct SceneValues {
        NewCarouselSlider* carouselSlider = nullptr;
        CarouselPage* shopPage = nullptr;
        engine::GameObject* topbarEnergyPopupButton = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    // The game flow's start-up step, once the game-manager host is initialised.
    void Initialization();
    // True when a level may start; otherwise opens the buy-energy popup.
    bool CheckForSufficientEnergy();
    void AddEnergy(int amount);
    void OpenBuyEnergyPopup();
    void OpenShopPage();
    // The countdown text of the seconds last shown.
    std::string GetRemainingValue() const;
    // 0 seconds means the configured duration; replaces a running infinite period.
    void OnInfiniteEnergyUsed(int seconds);
    // Starts infinite energy, or extends the running period.
    void OnInfiniteEnergyRewarded(int seconds);
    void CountCompleted();
    void InfiniteEnergyEnded();
    // A lost level, or quitting during one: one unit, unless infinite energy is on.
    void UseEnergy();

    // "mm:ss", with "HH:" in front when the hours component is above 0; whole days are not shown.
    static std::string TimeSpanToText(TimeSpan time);

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static int Cap();
    // The remote interval; one of 0 or less falls back to the default.
    static int AddSeconds();
    static int Missing();
    static DateTime Now();
    // Invariant culture first, then the current one.
    static std::optional<DateTime> ParseDate(const std::string& text);

    void GetAnyFilledEnergy();
    void ChangeRemainingEnergy(int amount);
    void OnEnergyAmountChanged(int energy);
    void SaveFullEnergyDate();
    void StartCounter(int seconds, bool replace);
    void TerminateCounter();
    engine::Routine StartTimer(int seconds);
    void ToggleInfiniteEnergy(bool on, int seconds, bool restart);
    void ToggleTopbarEnergyButton(bool show);
    void ApplyTopbarEnergyButton(bool show);
    void OnGameOver(bool success);
    void OnPanelOpened(const std::string& contentType);
    void OnPauseStateChanged(bool paused);
    static bool IsInGamePanelActive();

    engine::ObjectRef<NewCarouselSlider> _carouselSlider;
    engine::ObjectRef<CarouselPage> _shopPage;
    engine::ObjectRef<engine::GameObject> _topbarEnergyPopupButton;

    engine::RoutineHandle _counterRoutine{};
    bool _isCountdownActive = false;
    bool _isEnergyInfinite = false;
    int _remainingTime = 0;

    engine::Subscription _energyChanged;
    engine::Subscription _panelOpened;
    engine::Subscription _pauseChanged;
    engine::Subscription _gameOver;
};
