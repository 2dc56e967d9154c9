#pragma once

#include <glm/glm.hpp>

#include "engine/world/Collider.h"

namespace engine {

// A box in its object's space: turned, moved and scaled with it.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

}  // namespace engine
