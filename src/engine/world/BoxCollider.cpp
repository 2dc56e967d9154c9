/*
 * Brings the ray into the box's space and narrows the stretch of it that lies between the three
 * pairs of faces.
 */
#include "engine/world/BoxCollider.h"

#include <limits>

#include "engine/GameObject.h"

namespace engine {

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
    const glm::mat4 toLocal = transform().WorldToLocalMatrix();
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center;
    // Left unnormalised, so a distance along the local ray means the same point on the world ray.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing would fail.
        if (direction[axis] == 0) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    // A negative enter means the ray starts inside the box or past it, which counts as no hit.
    if (enterAxis < 0 || enter > exit || enter < 0) return std::nullopt;
    glm::vec3 localNormal{0.0f};
    localNormal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    const glm::vec3 point = transform().TransformPoint(origin + direction * enter + center);
    // The transposed inverse keeps the normal perpendicular to the face under uneven scale.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    return RaycastHit{point, normal, glm::distance(ray.origin, point), nullptr};
}

}  // namespace engine
