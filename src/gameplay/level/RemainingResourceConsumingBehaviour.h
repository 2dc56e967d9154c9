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
    // The longest bonus, in game seconds from its start to the level's end, for the most moves or
    // seconds a level record may hold (LevelRecordLimits) with the default dividers: a refill of at
    // most 1.5 s, 40 flights of which the last arrives at most 0.8 + 39 x 0.6 + 0.85 s after it, the
    // detonation 1 s later, then the chain of a ring of at most 20 balls.
    static constexpr double kMostSeconds = 35.0;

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
