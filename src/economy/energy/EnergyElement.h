/*
 * Declares a view that learns of energy through two subscriptions alone, held as members from
 * Awake to OnDestroy.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

// The top bar's energy view: the count (or "∞") and the countdown.
class EnergyElement : public engine::Component {
public:
    // Applies to the "∞" symbol; a number is shown at scale 1.
    static constexpr float InfiniteScale = 1.6f;

    void SetSceneValues(engine::ui::Text* timerText, engine::ui::Text* remainingEnergyText);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTimeUpdated(const std::string& text);
    void OnEnergyUpdated(const std::string& text);

    // Either label may be missing; its text is then skipped.
    engine::ObjectRef<engine::ui::Text> _timerText;
    engine::ObjectRef<engine::ui::Text> _remainingEnergyText;
    engine::Subscription _timeUpdated;
    engine::Subscription _energyUpdated;
};
