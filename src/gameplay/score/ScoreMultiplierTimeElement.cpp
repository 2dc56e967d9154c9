/*
 * Shows the multiplier and the countdown in one badge. Multiplier changes set the "X" text, while
 * the start and end events refresh isTimerActive, which Update checks before it polls the
 * remaining time. Both kinds of event switch the same container, so the latest one decides whether
 * the badge is visible.
 */
#include "gameplay/score/ScoreMultiplierTimeElement.h"

#include <chrono>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "gameplay/score/MultiplierController.h"

void ScoreMultiplierTimeElement::SetViews(engine::ui::RectTransform* container, engine::ui::Text* timerText,
                                          engine::ui::Text* multiplierText) {
    _container = container;
    _timerText = timerText;
    _multiplierText = multiplierText;
}

void ScoreMultiplierTimeElement::OnCurrentMultiplierChanged(int multiplier) {
    if (engine::ui::Text* text = _multiplierText.Get()) text->SetText(fmt::format("X{}", multiplier));
    ToggleTimerDisplay(multiplier > 1);
}

void ScoreMultiplierTimeElement::TimerChanged() {
    const MultiplierController* controller = MultiplierController::Instance();
    // The state is read from the controller and not inferred from the event, so one method serves
    // both start and end; without a controller it counts as not running.
    isTimerActive = controller && controller->IsTimerActive();
    ToggleTimerDisplay(isTimerActive);
}

void ScoreMultiplierTimeElement::ToggleTimerDisplay(bool activate) {
    if (engine::ui::RectTransform* container = _container.Get()) container->gameObject().SetActive(activate);
}

void ScoreMultiplierTimeElement::UpdateTimerText(TimeSpan remaining) {
    using namespace std::chrono;
    // Both casts truncate: 125.9 seconds gives 2 minutes and 125 % 60 = 5 seconds, shown as 02:05.
    const auto minutes = duration_cast<std::chrono::minutes>(remaining).count() % 60;
    const auto seconds = duration_cast<std::chrono::seconds>(remaining).count() % 60;
    if (engine::ui::Text* text = _timerText.Get())
        text->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void ScoreMultiplierTimeElement::OnEnable() {
    _multiplierChanged = engine::Subscription(PlayerData::CurrentMultiplierChanged, [this](int multiplier) {
        OnCurrentMultiplierChanged(multiplier);
    });
    _started = engine::Subscription(MultiplierController::MultiplierStarted, [this] { TimerChanged(); });
    _ended = engine::Subscription(MultiplierController::MultiplierEnded, [this] { TimerChanged(); });
    // Shows the present multiplier without waiting for the next change.
    OnCurrentMultiplierChanged(PlayerData::CurrentMultiplier());
}

void ScoreMultiplierTimeElement::Start() {
    GameController::DoAfterDataLoaded(*this, [this] {
        // The loaded data may differ from what OnEnable displayed, so the multiplier is read again
        // after the load.
        CoroutineController::DoAfterFixedUpdate(
            *this, [this] { OnCurrentMultiplierChanged(PlayerData::CurrentMultiplier()); });
    });
}

void ScoreMultiplierTimeElement::Update() {
    if (!isTimerActive) return;
    if (const MultiplierController* controller = MultiplierController::Instance())
        UpdateTimerText(controller->GetTimer());
}

void ScoreMultiplierTimeElement::OnDisable() {
    _multiplierChanged.Reset();
    _started.Reset();
    _ended.Reset();
}
