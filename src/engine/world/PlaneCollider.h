#pragma once

#include "engine/world/Collider.h"

namespace engine {

// An endless plane through its object's position, facing its up axis; hit from either side.
class PlaneCollider : public Collider {
public:
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

}  // namespace engine
