#pragma once

#include <glm/glm.hpp>

#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;

// How a rotation tween turns: along the shortest arc to the end rotation, or through the Euler angles
// as given, so that an end of 720 degrees turns twice and 105 to -105 sweeps through 0.
enum class RotateMode { Shortest, Beyond360 };

// Tweens of a transform; each belongs to the transform's object. Positions and rotations are world
// ones unless the name says Local; scale is the local scale. Make one relative or speed based through
// its handle.
class TransformTweens {
public:
    static TweenHandle Move(Transform& transform, const glm::vec3& end, float duration);
    static TweenHandle MoveX(Transform& transform, float end, float duration);
    static TweenHandle MoveY(Transform& transform, float end, float duration);
    static TweenHandle MoveZ(Transform& transform, float end, float duration);
    static TweenHandle LocalMove(Transform& transform, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float end, float duration);

    // Ends in Euler degrees.
    static TweenHandle Rotate(Transform& transform, const glm::vec3& end, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform& transform, const glm::vec3& end, float duration,
                                   RotateMode mode = RotateMode::Shortest);

    static TweenHandle Scale(Transform& transform, float end, float duration);
    static TweenHandle Scale(Transform& transform, const glm::vec3& end, float duration);

private:
    static TweenHandle MoveAxis(Transform& transform, int axis, bool local, float end, float duration);
};

}  // namespace engine
