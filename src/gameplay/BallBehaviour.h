#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/BallModifierBehaviour.h"
#include "gameplay/BallState.h"

// One ball on the ring or in the centre: its record, its slot and its active modifiers.
class BallBehaviour : public engine::Component {
public:
    // A ball has exploded (not raised when the level end clears the ring).
    static inline engine::Event<BallBehaviour*> Exploding;
    // A move tween of some ball is running.
    static inline bool isMoving = false;

    BallState State;
    int Index = -1;
    std::vector<std::unique_ptr<BallModifierBehaviour>> BallModifierBehaviours;

    float MoveDuration() const { return _moveDuration; }
    void SetMoveDuration(float seconds) { _moveDuration = seconds; }
    float SpawnAnimationDuration() const { return _spawnAnimationDuration; }
    void SetSpawnAnimationDuration(float seconds) { _spawnAnimationDuration = seconds; }
    void SetMoveEase(engine::Ease ease) { _moveEase = ease; }
    void SetBallParticles(std::vector<const engine::ObjectTemplate*> effects) {
        _ballParticles = std::move(effects);
    }
    // The outline object; may be absent.
    void SetGlow(engine::GameObject* glow) { _glow = glow; }

    // Prepares the ball from State; the argument is not read.
    void Initialize(const BallState& state);
    void Move(const glm::vec3& destination, std::function<void()> onComplete);
    void Move(const glm::vec3& destination, float duration, std::function<void()> onComplete);
    void ToggleOutline(bool open);
    // False when a modifier absorbed the hit.
    virtual bool Explode(int indexInCircle, bool isLevelEndExplosion);
    virtual bool CanExplode(int indexInCircle, bool overrideModifiers, bool modifierDirectExecution);
    void RecycleBall();
    // A rainbow ball takes a neighbour's colour: the ring replaces it by a ball of that colour.
    void ActivateSpeciality();
    void SpawnAnimation();
    void Dispose();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnBallExploded(BallBehaviour* exploded);
    BallModifierBehaviour* FirstActive(bool lockedOnly) const;
    void SyncRecord(const BallModifierBehaviour& behaviour);
    void RemoveFromRing();

    std::vector<const engine::ObjectTemplate*> _ballParticles;
    float _moveDuration = 0.25f;
    float _spawnAnimationDuration = 0.35f;
    engine::Ease _moveEase = engine::Ease::OutQuad;
    engine::ObjectRef<engine::GameObject> _glow;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _spawnTween;
    engine::Subscription _explodingSubscription;
};
