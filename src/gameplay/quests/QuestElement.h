/*
 * Declares a component that turns the quests of the game state into indicator objects; the prefab
 * has to be set before the first state update, or nothing is created.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "gameplay/GameInfo.h"
#include "gameplay/StateUpdateMode.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class QuestIndicator;

// The in-game list of quest indicators, built from the game state.
class QuestElement : public engine::Component {
public:
    // Scene values.
    void SetQuestIndicatorPrefab(const engine::ObjectTemplate* prefab) { _questIndicatorPrefab = prefab; }
    void SetQuestContainer(engine::Transform* container);

    void OnStateStepped(GameInfo& info, StateUpdateMode mode);
    void SetView(GameState& state);
    void OnGameOver(bool succeed);
    void Clear();
    std::vector<QuestIndicator*> Indicators() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Not owned: the template must outlive this component.
    const engine::ObjectTemplate* _questIndicatorPrefab = nullptr;
    engine::ObjectRef<engine::GameObject> _questContainer;
    // Entry i shows quest i of the state. References may turn null when an indicator is destroyed,
    // so check them before use.
    std::vector<engine::ObjectRef<QuestIndicator>> _activeQuestElements;
    engine::Subscription _stateSubscription;
    engine::Subscription _gameOver;
};
