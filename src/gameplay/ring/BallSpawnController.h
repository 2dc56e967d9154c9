#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RoutineScheduler.h"
#include "gameplay/BallId.h"
#include "gameplay/BallSource.h"
#include "gameplay/BallState.h"
#include "gameplay/GameInfo.h"
#include "gameplay/StateUpdateMode.h"
#include "gameplay/ring/BallSortingController.h"

class BallBehaviour;
class LevelBehaviour;
class ThrowingBallBehaviour;

// Turns the level state into ball objects: builds the ring and the centre ball, refills the ring one
// ball at a time at slot 0 and inserts the special balls that matches create.
class BallSpawnController : public engine::Component {
public:
    // A refill has ended, whether balls were added or not.
    static inline engine::Event<> RingFilled;

    // Level template values.
    void SetBallPrefabMoveDuration(float seconds) { _ballPrefabMoveDuration = seconds; }
    void SetSpawnableBalls(std::vector<BallState> balls) { _ballDataModels = std::move(balls); }
    const std::vector<BallState>& SpawnableBalls() const { return _ballDataModels; }
    void SetBallSortingController(BallSortingController* controller);
    void SetThrowingBallBehaviour(ThrowingBallBehaviour* behaviour);
    void SetRefillPacing(float initialDurationPerBall, float max);

    void Initialize();

    static LevelBehaviour* Level();
    static std::vector<BallBehaviour*>& Balls();
    // The record of the last state broadcast; null before the first.
    GameInfo* Info() const { return _info; }
    // Throws std::logic_error before the first state broadcast.
    GameState& State() const;
    // A refill routine runs.
    bool IsFilling() const { return _fillingRing.has_value(); }

    void OnStateStepped(GameInfo& info, StateUpdateMode mode);
    void FillRing();
    void AddBallToRing(BallId id, int index, BallSource source);
    // The head of the centre-ball queue, or a new random record appended to it.
    BallState& GetCenterBallData();
    // A ball object for the record at the world origin under this object's parent, growing in.
    BallBehaviour* CreateBall(BallState& state);
    // The record of the next ring ball, inserted at the front of the record list when it is new.
    BallState& GetRingBallData();
    void GetBallForRing(float moveDuration);
    void InstantSpawn();
    void Clear();
    // Throws std::logic_error when there are no spawnable balls.
    BallState GetRandomBallData() const;
    void OnBallUpdated(const std::string& id, const BallState& state);

protected:
    void OnDestroy() override;

private:
    engine::Routine FillRingRoutine();
    BallState& NextRingBallData(bool atFront);
    BallBehaviour* MakeBall(BallState& state);
    BallSortingController* Sorting() const;
    ThrowingBallBehaviour* Throwing() const;

    float _ballPrefabMoveDuration = BallSortingController::kDefaultBallMoveDuration;
    std::vector<BallState> _ballDataModels;
    engine::ObjectRef<BallSortingController> _ballSortingController;
    engine::ObjectRef<ThrowingBallBehaviour> _throwingBallBehaviour;
    float _initialDurationPerBall = 0.2f;
    float _max = 1.5f;
    engine::Subscription _stateSubscription;
    std::optional<engine::RoutineHandle> _fillingRing;
    // Balls still to add by the running refill; a refill asked for meanwhile adds to it.
    int _pendingBalls = 0;
    GameInfo* _info = nullptr;
};
