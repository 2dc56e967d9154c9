/*
 * Runs a level's clock as a routine that shows the seconds left, waits one second, takes one off
 * and writes the result back to the level state. An opening popup, the win bonus and game over
 * stop the routine; the closing of the popups, an Initialize update or a refill after the clock
 * ran out starts a new one. The routine and the state updates share _remainingSeconds, so an
 * update from outside changes what the next tick counts from.
 */
#include "gameplay/level/CountdownLose.h"

#include <fmt/format.h>

#include "gamedata/GameConfig.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

void CountdownLose::Start() {
    _gameOver =
        engine::Subscription(LevelBehaviour::GameOver, [this](bool isSuccess) { OnGameOver(isSuccess); });
    _dynamitesStartedToSpawn = engine::Subscription(
        RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn,
        [this](int ballIndex, float delay) { OnDynamitesStartedToSpawn(ballIndex, delay); });
    if (PopupManager* popup = Nav::Popup()) {
        _popupOpening =
            engine::Subscription(popup->Opening, [this](const std::string& type) { PopupOnOpening(type); });
        _allPopupsClosed = engine::Subscription(popup->AllPopupsClosed, [this] { OnAllPopupsClosed(); });
    }
    conditionType = LoseConditionTypes::TimerCountdown;
    InformElement(fmt::format("{}", _remainingSeconds));
}

void CountdownLose::OnDestroy() {
    LoseGameCondition::OnDestroy();
    _gameOver.Reset();
    _dynamitesStartedToSpawn.Reset();
    _popupOpening.Reset();
    _allPopupsClosed.Reset();
    StopCounting();
}

void CountdownLose::OnStateUpdate(GameInfo& info, StateUpdateMode mode) {
    LoseGameCondition::OnStateUpdate(info, mode);
    const int previous = _remainingSeconds;
    _remainingSeconds = CurrentState()->TimeInSeconds;
    // After an accepted continue the state comes back with seconds again.
    if (mode == StateUpdateMode::Initialize || (previous < 0 && _remainingSeconds >= 1)) StartCounting();
}

void CountdownLose::StartCounting() {
    // Ends a running count first, since two routines at once would each take seconds off the same
    // counter.
    StopCounting();
    _countdown = StartRoutine(Countdown());
}

void CountdownLose::OnAllPopupsClosed() {
    StartCounting();
}

void CountdownLose::PopupOnOpening(const std::string&) {
    StopCounting();
}

void CountdownLose::OnDynamitesStartedToSpawn(int, float) {
    StopCounting();
}

void CountdownLose::OnGameOver(bool) {
    StopCounting();
}

void CountdownLose::StopCounting() {
    if (_countdown) StopRoutine(*_countdown);
    _countdown.reset();
}

engine::Routine CountdownLose::Countdown() {
    // Read once per start, so a changed threshold takes effect with the next restart of the
    // routine.
    const int threshold = GameConfig::Instance().RemainingTimeDangerThreshold;
    while (true) {
        // Zero still gets its own second: from 2 the text shows 2, 1 and 0, and the level is lost
        // at -1, three seconds after the start.
        if (_remainingSeconds < 0) {
            LoseTheGame(true);
            co_return;
        }
        InformElement(fmt::format("{}", _remainingSeconds));
        // A stop during this wait drops the part of the second already spent; the next start shows
        // the same number and waits a full second again.
        co_yield engine::WaitForSeconds{1.0f};
        --_remainingSeconds;
        // Keeps the level state in step, because OnStateUpdate takes its seconds from there and
        // would otherwise turn the clock back.
        if (GameState* state = CurrentState()) state->TimeInSeconds = _remainingSeconds;
        DangerZone(threshold >= _remainingSeconds, DangerType::RemainingTime, _remainingSeconds);
    }
}
