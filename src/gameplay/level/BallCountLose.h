#pragma once

#include "gameplay/level/LoseGameCondition.h"

// Loses the level when its moves run out: one move per accepted throw.
class BallCountLose : public LoseGameCondition {
public:
    void OnStateUpdate(GameInfo& info, StateUpdateMode mode) override;
    void DecrementRemaining();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartListening();
    void StopListening();
    void InformRemaining();

    engine::Subscription _remainingBallCountDecrease;
};
