/*
 * Solves for the distance at which the ray meets the plane; a parallel ray has none.
 */
#include "engine/world/PlaneCollider.h"

#include "engine/GameObject.h"

namespace engine {

std::optional<RaycastHit> PlaneCollider::Intersect(const Ray& ray) const {
    const glm::vec3 normal = transform().Up();
    const float facing = glm::dot(ray.direction, normal);
    if (facing == 0) return std::nullopt;
    // From 10 above, looking straight down: -10 / -1 = 10. A negative result lies behind the
    // origin.
    const float distance = glm::dot(transform().Position() - ray.origin, normal) / facing;
    if (distance < 0) return std::nullopt;
    return RaycastHit{ray.GetPoint(distance), normal, distance, nullptr};
}

}  // namespace engine
