#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace engine {

// A shape that rays can hit. A ray that starts inside a solid shape does not hit it.
class Collider : public Component {
public:
    // The nearest hit in front of the ray's origin, collider left unset.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;
};

}  // namespace engine
