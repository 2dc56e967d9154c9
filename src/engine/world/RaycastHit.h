/*
 * Carries a ray's hit; shapes leave collider null and Physics::Raycast fills it in.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace engine
