#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallId.h"
#include "gameplay/BallState.h"
#include "gameplay/ring/DangerType.h"

namespace engine {
class GameObject;
}
class BallBehaviour;
class BallSpawnController;
class LevelBehaviour;

// The ring's geometry and rules: slot positions, the sort step, matching, chain reactions, special
// balls, the insertion of a thrown ball and the end of a throw's resolution.
class BallSortingController : public engine::Component {
public:
    using Action = std::function<void()>;
    using BallList = std::vector<BallBehaviour*>;
    using SpecialBall = std::pair<int, BallId>;

    // The ring size at which the radius reaches its maximum.
    static constexpr int BallPosCalcDenominator = 20;
    // The pause before the explosions of every chain step after the first, in real seconds.
    static constexpr float delayBetweenChains = 0.2f;
    // The move duration of the built-in ball templates.
    static constexpr float kDefaultBallMoveDuration = 0.25f;

    // A sort routine waits.
    static inline bool isSorting = false;
    // Always false; at the end of every sort.
    static inline engine::Event<bool> BallsSorted;
    // The number of exploded balls and their mean position, at the end of every explosion batch.
    static inline engine::Event<int, glm::vec3> BallsMatched;
    // isDanger, source (MaxBall), ring size; at the end of a resolution without overflow.
    static inline engine::Event<bool, DangerType, int> Danger;
    static inline engine::Event<> MaxBallCountReached;
    // The last step of every resolution.
    static inline engine::Event<> MatchActionsCompleted;

    // Level template values.
    void SetCenter(engine::GameObject* center) { _center = center; }
    void SetRadius(float radiusMin, float radiusMax);
    // The ball template's move duration: the default wait of a sort.
    void SetBallPrefabMoveDuration(float seconds) { _ballPrefabMoveDuration = seconds; }
    float BallPrefabMoveDuration() const { return _ballPrefabMoveDuration; }
    int MaxBallCount() const { return _maxBallCount; }

    void Initialize();

    static LevelBehaviour* Level();
    // The running level's ring; throws std::logic_error when no level runs.
    static BallList& Balls();

    glm::vec3 CalculatePosition(float angle) const;
    void SetBallPositions(bool instant, std::optional<float> duration = std::nullopt);
    void SortBalls(Action onComplete = {}, std::optional<float> ballMovementDuration = std::nullopt);

    // Null for an empty ring.
    BallBehaviour* GetBallNextTo(int index, int offset) const;
    std::pair<int, int> GetAdjacentIndexOfMatch(const BallList& balls) const;
    std::pair<BallBehaviour*, BallBehaviour*> GetAdjacentBallsOfMatch(const BallList& balls) const;

    bool IsAMatchableBall(const BallBehaviour* ball) const;
    bool IsAMatchableBall(int index) const;
    bool IsAMatchNonAlloc(const BallBehaviour* first, const BallBehaviour* second) const;
    bool IsAMatch(const BallBehaviour* first, const BallBehaviour* second) const;
    bool IsAMatch(int first, int second) const;
    std::pair<bool, BallList> GetMatches(int index) const;
    BallList GetGivenIdBalls(BallId ballId) const;

    void CloseOutlines();
    void FinishMatchInternal();
    void OnRingFilled();

    // Chain reactions and special balls.
    void TryChainReaction(BallList& affectedBalls, bool isFirstTime);
    // Sorts with the default wait, then looks for chain reactions among the affected balls still alive.
    void SortThenChain(const BallList& affected);
    BallList ExplodeBalls(BallList balls, bool autoCleanup);
    void CleanupBalls();
    BallList GetExplodedBalls(const BallList& balls) const;
    void TrySpawnSpecialBalls(const BallList& balls, std::vector<SpecialBall>& specialBalls) const;
    void AddEffectedBalls(BallBehaviour* explodingBall, BallList& balls) const;
    void ExecuteDynamite(int index, BallId triggererId);
    void ExtractBallsFromDynamite(int dIndex, BallId triggererId, int range, BallList& ballsToExplode,
                                  BallList& affectedBalls) const;
    void ExecuteDisco(int index, BallId triggererId);
    void ExtractBallFromDisco(int index, BallId triggererId, BallList& ballsToExplode,
                              BallList& affectedBalls) const;
    void ExecuteBomb(BallBehaviour* targetBall);
    void ExecuteRainbow(BallBehaviour* rainbow);
    void ReplaceBalls(BallBehaviour* ballToRemove, BallState newState);
    bool ReplaceBall(int targetIndex, BallId id);

    // The plain insertion of a thrown ball; without an action the chain starts from the ball.
    void ThrowDefault(BallBehaviour* ball, float angle);
    void ThrowDefault(BallBehaviour* ball, float angle, Action customAction);

protected:
    void OnDestroy() override;

private:
    engine::Routine SortRoutine(Action onComplete, float wait);
    void ExplosionStep(BallList toExplode, BallList nextAffected, const std::vector<SpecialBall>& specials,
                       bool isFirstTime);
    void AddNeighbours(BallBehaviour* explodingBall, int index, BallList& balls) const;
    void Discard(BallBehaviour* ball);
    int IndexOf(const BallBehaviour* ball) const;
    BallSpawnController* SpawnController() const;

    engine::ObjectRef<engine::GameObject> _center;
    float _ballPrefabMoveDuration = kDefaultBallMoveDuration;
    float _radiusMin = 0.5f;
    float _radiusMax = 2.0f;
    int _maxBallCount = 0;
    engine::Subscription _ringFilled;
};
