#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "gameplay/BallSpecialty.h"
#include "gameplay/throwing/ThrowAction.h"

class BallBehaviour;
class BallSortingController;
class BallSpawnController;

// The centre ball and the throw: turns an aim direction into a target ball of the ring, previews a
// throw by outlining balls and carries it out through the throw table.
class ThrowingBallBehaviour : public engine::Component {
public:
    using BallThrowDelegate = engine::Event<>;

    // A ball's spawn animation runs.
    static inline bool Creating = false;
    // Each accepted throw, before the ring or the level state change.
    static inline BallThrowDelegate BallThrown;
    // A new centre ball was made from the level state.
    static inline engine::Event<BallSpecialty> BallChanged;
    // The end of each accepted throw.
    static inline engine::Event<> RemainingBallCountDecrease;

    // Level template values; found on the same object when left unset.
    void SetBallSpawnController(BallSpawnController* controller);
    void SetSortingController(BallSortingController* controller);

    // Null once the centre ball's object is gone.
    BallBehaviour* CurrentBall() const;
    // The running level's ring.
    std::vector<BallBehaviour*>& Balls() const;

    // False (and nothing changes) for a zero direction, without a centre ball, or while it moves.
    bool Throw(const glm::vec3& direction, std::function<void()> callback = {});
    void PointTarget(const glm::vec3& direction);
    // The clockwise bearing from forward, in [0, 360).
    static float DirToAngle(const glm::vec3& direction);
    // Null for an empty ring.
    BallBehaviour* GetClosestBall(float angle) const;
    void GetNewBall();
    void GetNewBall(BallSpecialty ballSpeciality);
    // Nothing once the ball has been thrown: it then belongs to the ring.
    void DestroyCurrentBall();
    // The centre ball's object gives way to the given one.
    void ReplaceCurrentBall(BallBehaviour& ball);
    void CloseOutlines();
    void OpenOutlines(const std::vector<BallBehaviour*>& balls);
    // The ring ball at (index + offset) wrapped around the ring; null for an empty ring.
    BallBehaviour* GetBall(int index, int offset) const;

protected:
    void Awake() override;

private:
    const ThrowAction* FindAction(const BallBehaviour* target) const;
    bool IsCurrentBallAnimating() const;

    void ThrowBomb(BallBehaviour* target, float angle);
    void ThrowRainbow(BallBehaviour* target, float angle);
    void ThrowOnDynamite(BallBehaviour* target, float angle);
    void ThrowOnDisco(BallBehaviour* target, float angle);
    // Glides the centre ball onto the target; on arrival it explodes and the effect runs.
    void GlideOnto(BallBehaviour* target, std::function<void(BallSortingController&)> effect);

    void TargetWithBomb(BallBehaviour* target, float angle);
    void TargetWithRainbow(BallBehaviour* target, float angle);
    void TargetDynamiteWithRainbow(BallBehaviour* target, float angle);
    void TargetDiscoWithRainbow(BallBehaviour* target, float angle);
    void TargetDynamiteWithDefault(BallBehaviour* target, float angle);
    void TargetDiscoWithDefault(BallBehaviour* target, float angle);
    void TargetWithDefault(BallBehaviour* target, float angle);
    void OutlineDynamiteRange(BallBehaviour* target, int range);
    void OutlineRun(int index);

    engine::ObjectRef<BallSpawnController> _ballSpawnController;
    engine::ObjectRef<BallSortingController> _sortingController;
    engine::ObjectRef<BallBehaviour> _currentBall;
    bool _hasBall = false;
    bool _isFirstThrow = true;
    std::vector<ThrowAction> _throwActions;
    std::vector<engine::ObjectRef<BallBehaviour>> _ballsWithOutline;
};
