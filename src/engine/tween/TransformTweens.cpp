/*
 * Builds transform tweens by giving Tweens::To a getter, a setter and an end value, along with the
 * transform's game object. The lambdas hold the transform by reference, so it must still exist
 * whenever they are called. Single-axis moves all go through MoveAxis.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/tween/Tweens.h"

namespace engine {

// The setter writes all three components, so another tween moving the same transform would be
// overwritten; the single-axis forms avoid that.
TweenHandle TransformTweens::Move(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(
        transform.gameObject(), [&transform] { return transform.Position(); },
        [&transform](glm::vec3 p) { transform.SetPosition(p); }, end, duration);
}

TweenHandle TransformTweens::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(
        transform.gameObject(), [&transform] { return transform.LocalPosition(); },
        [&transform](glm::vec3 p) { transform.SetLocalPosition(p); }, end, duration);
}

// Axis is 0, 1 or 2 for x, y or z, and indexes the vector directly. Local selects the space for
// both reading and writing, so the two cannot get mixed.
TweenHandle TransformTweens::MoveAxis(Transform& transform, int axis, bool local, float end, float duration) {
    auto get = [&transform, local] { return local ? transform.LocalPosition() : transform.Position(); };
    auto set = [&transform, local](const glm::vec3& p) {
        local ? transform.SetLocalPosition(p) : transform.SetPosition(p);
    };
    // Get and set are captured by copy because they are locals that end when this function
    // returns, while the tween's lambdas are used later.
    return Tweens::To<float>(
        transform.gameObject(), [get, axis] { return get()[axis]; },
        [get, set, axis](float v) {
            // The position is read afresh on each step and only one component replaced, so MoveX
            // and MoveY can run together on one transform without undoing each other.
            glm::vec3 p = get();
            p[axis] = v;
            set(p);
        },
        end, duration);
}

TweenHandle TransformTweens::MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, false, end, duration);
}
TweenHandle TransformTweens::MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, false, end, duration);
}
TweenHandle TransformTweens::MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, false, end, duration);
}
TweenHandle TransformTweens::LocalMoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 0, true, end, duration);
}
TweenHandle TransformTweens::LocalMoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 1, true, end, duration);
}
TweenHandle TransformTweens::LocalMoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, 2, true, end, duration);
}

// Beyond360 works on the angles as plain numbers, so going from 0 to 720 makes two full turns. The
// other path turns the end into a quaternion, which holds only an orientation: an end of 370
// degrees arrives at 10.
TweenHandle TransformTweens::Rotate(Transform& transform, const glm::vec3& end, float duration,
                                    RotateMode mode) {
    if (mode == RotateMode::Beyond360)
        return Tweens::To<glm::vec3>(
            transform.gameObject(), [&transform] { return transform.EulerAngles(); },
            [&transform](glm::vec3 degrees) { transform.SetEulerAngles(degrees); }, end, duration);
    return Tweens::To<glm::quat>(
        transform.gameObject(), [&transform] { return transform.Rotation(); },
        [&transform](glm::quat r) { transform.SetRotation(r); }, Euler(end), duration);
}

// Works like Rotate, but reads and writes the local rotation, so the end is relative to the parent
// and not to the world.
TweenHandle TransformTweens::LocalRotate(Transform& transform, const glm::vec3& end, float duration,
                                         RotateMode mode) {
    if (mode == RotateMode::Beyond360)
        return Tweens::To<glm::vec3>(
            transform.gameObject(), [&transform] { return transform.LocalEulerAngles(); },
            [&transform](glm::vec3 degrees) { transform.SetLocalEulerAngles(degrees); }, end, duration);
    return Tweens::To<glm::quat>(
        transform.gameObject(), [&transform] { return transform.LocalRotation(); },
        [&transform](glm::quat r) { transform.SetLocalRotation(r); }, Euler(end), duration);
}

// Applies the one factor to all three axes through the vector form.
TweenHandle TransformTweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, glm::vec3(end), duration);
}

// Reads and writes the local scale, so the end value does not take a parent's scale into account.
TweenHandle TransformTweens::Scale(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(
        transform.gameObject(), [&transform] { return transform.LocalScale(); },
        [&transform](glm::vec3 s) { transform.SetLocalScale(s); }, end, duration);
}

}  // namespace engine
