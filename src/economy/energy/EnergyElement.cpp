/*
 * Puts the energy controller's two texts into the top bar's labels as they are raised, from Awake
 * to OnDestroy, and does no counting of its own.
 */
#include "economy/energy/EnergyElement.h"

#include <glm/glm.hpp>

#include "economy/energy/EnergyController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void EnergyElement::SetSceneValues(engine::ui::Text* timerText, engine::ui::Text* remainingEnergyText) {
    _timerText = timerText;
    _remainingEnergyText = remainingEnergyText;
}

void EnergyElement::Awake() {
    _timeUpdated = engine::Subscription(EnergyController::TimeUpdated,
                                        [this](const std::string& text) { OnTimeUpdated(text); });
    _energyUpdated = engine::Subscription(EnergyController::EnergyUpdated,
                                          [this](const std::string& text) { OnEnergyUpdated(text); });
}

void EnergyElement::OnDestroy() {
    _timeUpdated.Reset();
    _energyUpdated.Reset();
}

void EnergyElement::OnTimeUpdated(const std::string& text) {
    if (_timerText) _timerText->SetText(text);
}

void EnergyElement::OnEnergyUpdated(const std::string& text) {
    if (!_remainingEnergyText) return;
    // The raised text itself tells the mode. Scale and weight are set for both kinds of text, so
    // the first number after "∞" returns to normal size and weight.
    const bool infinite = text == EnergyController::InfiniteText;
    _remainingEnergyText->SetText(text);
    _remainingEnergyText->transform().SetLocalScale(glm::vec3(infinite ? InfiniteScale : 1.0f));
    _remainingEnergyText->SetBold(infinite);
}
