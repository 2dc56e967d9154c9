/*
 * Keeps one indicator for each quest of the current game state. State updates arrive through the
 * game state controller: an initialising one clears the list first, and each one then fills it
 * through SetView, creating only the indicators still lacking. The end of a game switches the
 * indicators off but leaves them on screen, while disabling this component destroys them.
 */
#include "gameplay/quests/QuestElement.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/quests/QuestIndicator.h"

void QuestElement::SetQuestContainer(engine::Transform* container) {
    _questContainer = container ? &container->gameObject() : nullptr;
}

void QuestElement::OnEnable() {
    _gameOver = engine::Subscription(LevelBehaviour::GameOver, [this](bool succeed) { OnGameOver(succeed); });
    if (GameStateController* controller = GameStateController::Instance()) {
        _stateSubscription = controller->Subscribe(
            [this](GameInfo& info, StateUpdateMode mode) { OnStateStepped(info, mode); });
    }
}

void QuestElement::OnDisable() {
    _gameOver.Reset();
    _stateSubscription.Reset();
    Clear();
}

void QuestElement::OnStateStepped(GameInfo& info, StateUpdateMode mode) {
    if (mode == StateUpdateMode::Initialize) Clear();
    SetView(info.CurrentState);
}

void QuestElement::SetView(GameState& state) {
    if (!_questIndicatorPrefab) return;
    const DatabaseController* database = DatabaseController::Instance();
    engine::GameObject* container = _questContainer.Get();
    engine::Transform& parent = container ? container->transform() : transform();
    for (std::size_t i = 0; i < state.Quests.size(); ++i) {
        QuestState& quest = state.Quests[i];
        SpritePtr icon = database ? database->GetQuestIcon(quest) : nullptr;
        // Grows the list by one when quest i has no entry yet. With two entries and three quests,
        // only i = 2 creates an object; the first two are reused.
        if (_activeQuestElements.size() == i) {
            engine::GameObject& made = gameObject().GetScene().Instantiate(*_questIndicatorPrefab, &parent);
            _activeQuestElements.emplace_back(made.GetComponentInChildren<QuestIndicator>(true));
        }
        // An indicator that has been destroyed is skipped but keeps its slot, so later quests
        // still match their own entries.
        if (QuestIndicator* indicator = _activeQuestElements[i].Get())
            indicator->SetView(quest, std::move(icon));
    }
}

void QuestElement::OnGameOver(bool) {
    for (const auto& element : _activeQuestElements) {
        if (QuestIndicator* indicator = element.Get()) indicator->SetEnabled(false);
    }
}

void QuestElement::Clear() {
    for (const auto& element : _activeQuestElements) {
        if (QuestIndicator* indicator = element.Get())
            indicator->gameObject().GetScene().Destroy(indicator->gameObject());
    }
    // Emptied after the objects are destroyed, so the next SetView starts again from index 0.
    _activeQuestElements.clear();
}

std::vector<QuestIndicator*> QuestElement::Indicators() const {
    std::vector<QuestIndicator*> indicators;
    for (const auto& element : _activeQuestElements) indicators.push_back(element.Get());
    return indicators;
}
