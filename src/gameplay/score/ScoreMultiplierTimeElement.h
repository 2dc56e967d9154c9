/*
 * Declares a component that follows multiplier and countdown events while enabled and writes them
 * to views handed in from outside.
 */
#pragma once

#include <string>

#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

// The badge with the score multiplier and the bonus time left.
class ScoreMultiplierTimeElement : public engine::Component {
public:
    // Scene values.
    void SetViews(engine::ui::RectTransform* container, engine::ui::Text* timerText,
                  engine::ui::Text* multiplierText);

    void OnCurrentMultiplierChanged(int multiplier);
    // Serves both the start and the end event.
    void TimerChanged();
    void ToggleTimerDisplay(bool activate);
    void UpdateTimerText(TimeSpan remaining);

    // Cached from the controller by TimerChanged; Update writes the time only while it is true.
    bool isTimerActive = false;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::ObjectRef<engine::ui::RectTransform> _container;
    engine::ObjectRef<engine::ui::Text> _timerText;
    engine::ObjectRef<engine::ui::Text> _multiplierText;
    // Held from OnEnable to OnDisable, because the callbacks capture this.
    engine::Subscription _multiplierChanged;
    engine::Subscription _started;
    engine::Subscription _ended;
};
