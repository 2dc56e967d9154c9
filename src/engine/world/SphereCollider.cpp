/*
 * Intersects a ray with a sphere in world space through a quadratic whose leading coefficient is
 * taken as 1, so the ray's direction must have unit length.
 */
#include "engine/world/SphereCollider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray) const {
    const glm::vec3 scale = glm::abs(transform().LossyScale());
    const float worldRadius = radius * std::max(scale.x, std::max(scale.y, scale.z));
    const glm::vec3 worldCenter = transform().TransformPoint(center);
    const glm::vec3 toOrigin = ray.origin - worldCenter;
    const float c = glm::dot(toOrigin, toOrigin) - worldRadius * worldRadius;
    if (c <= 0) return std::nullopt;
    const float b = glm::dot(toOrigin, ray.direction);
    const float discriminant = b * b - c;
    // The origin is outside here, so a positive b means that the sphere lies behind it.
    if (b > 0 || discriminant < 0) return std::nullopt;
    // The smaller root is the entry point: 5 from the centre with radius 1, b = -5 and c = 24 give
    // 5 - 1 = 4.
    const float distance = -b - std::sqrt(discriminant);
    const glm::vec3 point = ray.GetPoint(distance);
    return RaycastHit{point, glm::normalize(point - worldCenter), distance, nullptr};
}

}  // namespace engine
