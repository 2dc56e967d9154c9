#pragma once

#include "economy/shop/TimerState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// A special-offer button: its badge counts down while a period runs.
class SpecialOfferElement : public engine::Component {
public:
    // Its parent object is the countdown badge.
    engine::ObjectRef<engine::ui::Text> _timerText;
    bool timerActive = true;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnStateChanged(TimerState state);

    engine::Subscription _stateChanged;
};
