#pragma once

#include <glm/glm.hpp>

#include "engine/world/Collider.h"

namespace engine {

// Scaled by the largest axis of its object's scale.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

}  // namespace engine
