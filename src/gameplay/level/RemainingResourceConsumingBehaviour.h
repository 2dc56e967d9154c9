#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gameplay/GameInfo.h"

class BallSortingController;
class BallSpawnController;
class LevelBehaviour;

// The win bonus: once the ring is refilled, the moves or seconds left fly into the ring as dynamites,
// which explode together one second after the last arrival.
class RemainingResourceConsumingBehaviour {
public:
    // A dynamite flight to the ring slot will start after the delay in seconds.
    static inline engine::Event<int, float> DynamiteStartedToSpawn;

    RemainingResourceConsumingBehaviour();
    ~RemainingResourceConsumingBehaviour();
    RemainingResourceConsumingBehaviour(const RemainingResourceConsumingBehaviour&) = delete;
    RemainingResourceConsumingBehaviour& operator=(const RemainingResourceConsumingBehaviour&) = delete;

    // Called once by the level.
    void Run();

    LevelBehaviour* Level() const;
    BallSortingController* SortingController() const;
    BallSpawnController* SpawnController() const;
    ::GameInfo* Info() const;
    // The ring slots chosen for dynamites, in the order chosen.
    const std::vector<int>& DynamiteIndexes() const { return _dynamiteIndexes; }

private:
    void OnRingFilled();
    void PopulateDynamitesToBeReplaced(int dynamiteCount);
    void OnDynamiteStoppedMoving(int dynamiteIndex);
    int DynamiteCount() const;
    // Runs on the keyed runner, past this object's life if need be.
    static engine::Routine TriggerDynamites(engine::ObjectRef<BallSortingController> sortingController,
                                            std::vector<int> dynamiteIndexes);

    std::vector<int> _dynamiteIndexes;
    int _movedDynamiteCount = 0;
    engine::Subscription _ringFilled;
    engine::Subscription _dynamiteStoppedMoving;
};
