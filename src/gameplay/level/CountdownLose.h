#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "gameplay/level/LoseGameCondition.h"

// Loses the level when its countdown runs out. Counts whole seconds of game time while no popup is
// open; stops for the win bonus and at game over.
class CountdownLose : public LoseGameCondition {
public:
    void OnStateUpdate(GameInfo& info, StateUpdateMode mode) override;
    void StartCounting();
    void OnAllPopupsClosed();
    void PopupOnOpening(const std::string& type);
    void OnDynamitesStartedToSpawn(int ballIndex, float delay);
    void OnGameOver(bool isSuccess);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Countdown();
    void StopCounting();

    int _remainingSeconds = 0;
    std::optional<engine::RoutineHandle> _countdown;
    engine::Subscription _gameOver;
    engine::Subscription _dynamitesStartedToSpawn;
    engine::Subscription _popupOpening;
    engine::Subscription _allPopupsClosed;
};
