/*
 * Moves a star in two tweened legs: half a second to a random burst point, then on to the target,
 * after which it goes back to the pool. Setup must run before SetSequence, which reads the camera;
 * without one the first leg ends where it began.
 */
#include "gameplay/score/FloatingStar.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Camera.h"

namespace {

// The stars' own draws, so their look never changes the balls the level deals.
engine::Random& StarRandom() {
    static engine::Random random;
    return random;
}

}  // namespace

void FloatingStar::Setup(engine::Transform* target, engine::Camera* camera) {
    _target = target ? &target->gameObject() : nullptr;
    _camera = camera;
}

void FloatingStar::SetSequence() {
    KillTweens();
    engine::Random& random = StarRandom();
    const int side = random.Range(0, 2);
    const float y1 = random.Range(_viewPortMinY, _viewPortMaxY);
    const float y2 = random.Range(_viewPortMinY, y1);
    const float t = _viewPortMaxY != 0.0f ? (y2 - _viewPortMinY) / _viewPortMaxY : 0.0f;
    const float e = engine::Easing::Evaluate(_xEase, t) * _xMax;
    const float s = side == 1 ? 1.0f : -1.0f;
    // With the default limits e is 0, so x is 0.95 or 0.05, near a side edge, and y lies between
    // 0.5 and 0.8.
    const glm::vec3 viewport(0.5f + s * (_xMin - e), 0.5f + y1, 0.0f);
    engine::Camera* camera = _camera.Get();
    const glm::vec3 burst = camera ? camera->ViewportToScreenPoint(viewport) : transform().Position();
    // The callback goes through a reference it can test, so it does nothing if the star is gone by
    // then.
    engine::ObjectRef<FloatingStar> self(this);
    _tweens.push_back(engine::TransformTweens::Move(transform(), burst, 0.5f).OnComplete([self] {
        if (FloatingStar* star = self.Get()) star->FlyToTarget();
    }));
}

void FloatingStar::FlyToTarget() {
    _tweens.clear();
    engine::GameObject* target = _target.Get();
    // With no target left to fly to, the star returns to the pool from the burst point instead of
    // staying on screen.
    if (!target) {
        ObjectPoolExtensions::Recycle(&gameObject());
        return;
    }
    const float duration = StarRandom().Range(1.0f, moveTime);
    engine::ObjectRef<FloatingStar> self(this);
    _tweens.push_back(engine::TransformTweens::Move(transform(), target->transform().Position(), duration)
                          .SetEase(_easing)
                          .OnComplete([self] {
                              if (FloatingStar* star = self.Get()) {
                                  star->_tweens.clear();
                                  ObjectPoolExtensions::Recycle(&star->gameObject());
                              }
                          }));
}

void FloatingStar::KillTweens() {
    for (engine::TweenHandle& tween : _tweens) tween.Kill();
    _tweens.clear();
}

void FloatingStar::OnDestroy() {
    KillTweens();
}
