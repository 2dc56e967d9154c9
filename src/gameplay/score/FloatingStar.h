#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/score/FloatingUIObject.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

// One star flying from a match to the score icon, by way of a random burst point; back to the pool
// when it arrives.
class FloatingStar : public FloatingUIObject {
public:
    engine::Ease _easing = engine::Ease::InOutCirc;
    float _xMax = 0.0f;
    float _xMin = 0.45f;
    engine::Ease _xEase = engine::Ease::Linear;
    float _viewPortMinY = 0.0f;
    float _viewPortMaxY = 0.3f;

    bool IsPooled() const override { return true; }
    void Setup(engine::Transform* target, engine::Camera* camera);
    void SetSequence() override;

protected:
    void OnDestroy() override;

private:
    void FlyToTarget();
    void KillTweens();

    engine::ObjectRef<engine::GameObject> _target;
    engine::ObjectRef<engine::Camera> _camera;
    std::vector<engine::TweenHandle> _tweens;
};
