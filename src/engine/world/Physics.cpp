/*
 * Tests a ray against each active collider of the current scene whose layer is allowed, one after
 * another, and keeps the nearest hit.
 */
#include "engine/world/Physics.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/world/Collider.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    Engine* engine = Engine::Current();
    if (!engine) return std::nullopt;
    // With a unit direction the hit distances are world units, comparable with maxDistance;
    // SphereCollider's formula also relies on it.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    std::optional<RaycastHit> nearest;
    for (Collider* collider : engine->GetScene().FindObjectsOfType<Collider>()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const int layer = collider->gameObject().Layer();
        if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
        auto hit = collider->Intersect(unit);
        // On equal distances the collider found first stays.
        if (!hit || hit->distance > maxDistance || (nearest && hit->distance >= nearest->distance)) continue;
        hit->collider = collider;
        nearest = hit;
    }
    return nearest;
}

}  // namespace engine
