/*
 * Flies one balloon from its entry point to the end point and keeps the shared button over it. The
 * root moves in three legs, each started by the completion of the one before: to the first
 * waypoint, along the path, to the end point. Meanwhile the child floats around the root, and the
 * updates of that tween move the button. A claim and the arrival both go through BurstBaloon,
 * which reports the outcome and then disposes; calling Dispose directly removes the balloon
 * without a report.
 */
#include "gameplay/balloon/MultiplierBalloonBehaviour.h"

#include <glm/gtc/constants.hpp>

#include <fmt/format.h>

#include "core/NumberText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/SplinePath.h"
#include "gameplay/balloon/MultiplierBalloonElement.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* kFirstClaimKey = "baloonMultiplierClaimed";

}  // namespace

bool MultiplierBalloonBehaviour::IsFirstTime() {
    // A missing key reads as 1, so a player without a stored value counts as first-time.
    return platform::Preferences::GetInt(kFirstClaimKey, 1) == 1;
}

void MultiplierBalloonBehaviour::SetIsFirstTime(bool) {
    // One-way: 0 is stored whatever is passed, and IsFirstTime is false from then on.
    platform::Preferences::SetInt(kFirstClaimKey, 0);
}

void MultiplierBalloonBehaviour::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

engine::Camera* MultiplierBalloonBehaviour::Camera() const {
    return _camera ? _camera.Get() : engine::Camera::Main();
}

void MultiplierBalloonBehaviour::Initialize(float moveSpeed, engine::SplinePath& path,
                                            const glm::vec3& endPoint, engine::ui::Button& button) {
    _button = &button;
    // Placed before it is activated below, so the button does not appear where the last balloon
    // left it.
    OnBaloonPositionUpdate();
    _claimed = engine::Subscription(MultiplierBalloonElement::BalloonMultiplierClaimed,
                                    [this] { OnMultiplierClaimed(); });
    if (auto* image = button.gameObject().GetComponent<engine::ui::Image>())
        image->SetSprite(IsFirstTime() ? _normalIcon : _rewardedIcon);
    engine::Transform& buttonTransform = button.transform();
    buttonTransform.SetLocalScale(glm::vec3(_startScale));
    // OutBack overshoots full size a little before it settles at 1.
    _scaleTween =
        engine::TransformTweens::Scale(buttonTransform, 1.0f, _scaleDuration).SetEase(engine::Ease::OutBack);
    button.gameObject().SetActive(true);

    _moveSpeed = moveSpeed;
    _startTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // The path is held by reference because the callback runs later, when the path object may be
    // gone; the flight then does not go on.
    engine::ObjectRef<engine::SplinePath> pathRef(&path);
    const glm::vec3 firstWaypoint = path.Waypoints().front() + path.transform().Position();
    MoveTo(firstWaypoint, [this, pathRef, endPoint] {
        if (engine::SplinePath* spline = pathRef.Get()) PathMovement(*spline, endPoint);
    });
    FloatingAnimation();
}

void MultiplierBalloonBehaviour::MoveTo(const glm::vec3& destination, std::function<void()> onComplete) {
    _moveTween = engine::TransformTweens::Move(transform(), destination, _moveSpeed)
                     .SetSpeedBased()
                     .SetEase(engine::Ease::Linear)
                     .SetUpdate(engine::TweenUpdate::Fixed)
                     .OnComplete(std::move(onComplete));
}

void MultiplierBalloonBehaviour::PathMovement(engine::SplinePath& path, const glm::vec3& endPoint) {
    engine::ObjectRef<engine::SplinePath> pathRef(&path);
    const float length = path.Length();
    _pathDistance = 0.0f;
    _moveTween =
        engine::Tweens::To<float>(
            &gameObject(), [this] { return _pathDistance; },
            [this, pathRef, length](float distance) {
                _pathDistance = distance;
                if (const engine::SplinePath* spline = pathRef.Get())
                    transform().SetPosition(spline->PositionAt(length > 0.0f ? distance / length : 1.0f));
            },
            length, _moveSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TweenUpdate::Fixed)
            .OnComplete([this, endPoint] {
                MoveTo(endPoint, [this] {
                    // Reaching the end point means nobody claimed, so Burst carries false.
                    _multiplierClaimed = false;
                    BurstBaloon();
                });
            });
}

void MultiplierBalloonBehaviour::FloatingAnimation() {
    // Range and speed must both be above zero, because a finished leg starts the next one and
    // needs a real distance and pace.
    if (!_child || !(_floatingSpeed > 0.0f) || !(_floatingRange > 0.0f)) return;
    const float angle = glm::radians(engine::Random::Shared().Range(0.0f, 360.0f));
    const glm::vec3 direction(std::cos(angle), 0.0f, -std::sin(angle));
    // The target is a local point on a circle of radius _floatingRange, not an offset from the
    // current place, so successive random legs do not drift away from the root.
    _floatingTween =
        engine::TransformTweens::LocalMove(_child->transform(), direction * _floatingRange, _floatingSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetUpdate(engine::TweenUpdate::Fixed)
            .OnUpdate([this] { OnBaloonPositionUpdate(); })
            .OnComplete([this] { FloatingAnimation(); });
}

void MultiplierBalloonBehaviour::OnBaloonPositionUpdate() {
    const engine::Camera* camera = Camera();
    engine::ui::Button* button = _button.Get();
    if (!camera || !button) return;
    // Follows the floating picture when there is one, otherwise the root.
    const glm::vec3 balloon = _child ? _child->transform().Position() : transform().Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(balloon);
    engine::Transform& buttonTransform = button->transform();
    // The button keeps its own z; just the screen x and y follow the balloon.
    buttonTransform.SetPosition({screen.x, screen.y, buttonTransform.Position().z});
}

void MultiplierBalloonBehaviour::OnMultiplierClaimed() {
    _multiplierClaimed = true;
    BurstBaloon();
}

void MultiplierBalloonBehaviour::BurstBaloon() {
    const double passed = engine::Time::RealtimeSinceStartup() - _startTime;
    engine::Log::Info(fmt::format("<color=magenta>Passed Time: {}</color>", NumberText::General(passed)));
    // Raised before Dispose, so listeners run while the balloon still exists. The spawner uses the
    // flag to choose the next delay.
    Burst.Raise(_multiplierClaimed);
    Dispose();
}

void MultiplierBalloonBehaviour::Dispose() {
    // Lets a second call pass without effect, such as a level ending after the balloon has burst.
    if (_disposed) return;
    _disposed = true;
    // The tween callbacks capture this, so they are stopped before the object is destroyed.
    _moveTween.Kill();
    _floatingTween.Kill();
    _scaleTween.Kill();
    if (engine::ui::Button* button = _button.Get()) button->gameObject().SetActive(false);
    _claimed = {};
    engine::Destroy(&gameObject());
}

void MultiplierBalloonBehaviour::OnDestroy() {
    // Covers destruction that did not go through Dispose, since the static claim event would
    // otherwise still hold a handler to this object.
    _claimed = {};
}
