#pragma once

#include <limits>
#include <optional>

#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int kAllLayers = ~0;

    // The nearest hit on an enabled collider whose object's layer is in the mask (bit 1 << layer),
    // at most maxDistance along the ray.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             int layerMask = kAllLayers);
};

}  // namespace engine
