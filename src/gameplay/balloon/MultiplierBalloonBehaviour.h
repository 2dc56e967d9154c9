#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class SplinePath;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

// The balloon: flies to the path, along it and off the screen, wobbling, with the on-screen button
// following it; bursts when claimed or at the end of its trip.
class MultiplierBalloonBehaviour : public engine::Component {
public:
    // The balloon is gone, claimed or not.
    static inline engine::Event<bool> Burst;

    // True until the first claim on this installation.
    static bool IsFirstTime();
    // Stores the claim, whatever value is given.
    static void SetIsFirstTime(bool value);

    // Set with the template.
    // The visible balloon, which wobbles around the object's origin.
    engine::ObjectRef<engine::GameObject> _child;
    std::shared_ptr<const engine::Sprite> _normalIcon;
    std::shared_ptr<const engine::Sprite> _rewardedIcon;
    float _startScale = 0.5f;
    float _scaleDuration = 0.3f;
    float _floatingSpeed = 0.5f;
    float _floatingRange = 0.3f;
    void SetCamera(engine::Camera* camera);

    void Initialize(float moveSpeed, engine::SplinePath& path, const glm::vec3& endPoint,
                    engine::ui::Button& button);
    void MoveTo(const glm::vec3& destination, std::function<void()> onComplete);
    void PathMovement(engine::SplinePath& path, const glm::vec3& endPoint);
    void FloatingAnimation();
    void OnBaloonPositionUpdate();
    void OnMultiplierClaimed();
    void BurstBaloon();
    void Dispose();

    float MoveSpeed() const { return _moveSpeed; }
    engine::Camera* Camera() const;

protected:
    void OnDestroy() override;

private:
    float _moveSpeed = 0.0f;
    float _startTime = 0.0f;
    bool _multiplierClaimed = false;
    bool _disposed = false;
    engine::TweenHandle _moveTween;
    engine::TweenHandle _floatingTween;
    engine::TweenHandle _scaleTween;
    float _pathDistance = 0.0f;
    engine::ObjectRef<engine::ui::Button> _button;
    engine::ObjectRef<engine::Camera> _camera;
    engine::Subscription _claimed;
};
