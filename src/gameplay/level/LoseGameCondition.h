#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "gameplay/GameInfo.h"
#include "gameplay/LoseConditionTypes.h"
#include "gameplay/StateUpdateMode.h"
#include "gameplay/ring/DangerType.h"

// Counts what a level may spend (moves or seconds), reports the loss to the level and sends danger
// signals as the end comes near.
class LoseGameCondition : public engine::Component {
public:
    // true = act at once (countdown), false = act when the throw's resolution ends (moves).
    static inline engine::Event<bool> LoseConditionOccurred;
    static inline engine::Event<bool, DangerType, int> Danger;
    // Text for the on-screen counter.
    engine::Event<const std::string&> ElementInformed;

    LoseConditionTypes conditionType = LoseConditionTypes::TimerCountdown;

    // The level's current game state, as last received; null before the first broadcast.
    GameState* CurrentState() const { return _currentState; }
    void SetCurrentState(GameState* state) { _currentState = state; }

    virtual void SubscribeListeners();
    virtual void UnSubscribeListeners();
    virtual void OnStateUpdate(GameInfo& info, StateUpdateMode mode);

protected:
    void Awake() override;
    void OnDestroy() override;

    void LoseTheGame(bool isInstantFail);
    void DangerZone(bool inDanger, DangerType source, int amount);
    void InformElement(const std::string& message);

private:
    GameState* _currentState = nullptr;
    engine::Subscription _stateSubscription;
};
