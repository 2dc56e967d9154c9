/*
 * Converts between world, screen and viewport positions and draws the scene's renderables. The z
 * of a screen point is its depth along the camera's view axis in world units. Both directions of
 * the conversion rely on HalfExtent(), half the visible width and height at a depth, so they stay
 * each other's inverse.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/world/Renderable.h"
#include "engine/world/Screen.h"

namespace engine {

// Takes the first enabled camera the scene finds, whatever its depth value.
Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Camera* camera : engine->GetScene().FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    Engine* engine = Engine::Current();
    if (!engine) return cameras;
    for (Camera* camera : engine->GetScene().FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

glm::vec2 Camera::ScreenSize() const {
    return glm::vec2(Screen::Size());
}

float Camera::Aspect() const {
    const glm::vec2 size = ScreenSize();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::vec2 Camera::HalfExtent(float depth) const {
    // With a 60 degree field of view, half the height at depth 10 is 10 * tan(30°), about 5.77. An
    // orthographic camera sees the same height at any depth.
    const float halfHeight =
        _orthographic ? _orthographicSize : depth * std::tan(glm::radians(_fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const glm::vec2 half = HalfExtent(local.z);
    const glm::vec2 size = ScreenSize();
    // A perspective camera sees no area at depth 0, so the screen centre stands in for a division
    // by zero.
    if (half.x == 0 || half.y == 0) return {size * 0.5f, local.z};
    // Behind a perspective camera the half extent is negative and the point comes out mirrored, so
    // callers must check z.
    const glm::vec2 ndc{local.x / half.x, local.y / half.y};
    return {(ndc + 1.0f) * 0.5f * size, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = ScreenSize();
    // On a screen 800 wide, pixel 600 becomes 0.5.
    const glm::vec2 ndc = glm::vec2(screen) / size * 2.0f - 1.0f;
    const glm::vec2 half = HalfExtent(screen.z);
    const glm::vec3 local{ndc.x * half.x, ndc.y * half.y, screen.z};
    return transform().Position() + transform().Rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {glm::vec2(viewport) * ScreenSize(), viewport.z};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    // Rays start on the near plane, so anything closer to the camera is not hit.
    const glm::vec3 origin = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
    const glm::vec3 direction =
        _orthographic ? transform().Forward() : glm::normalize(origin - transform().Position());
    return Ray{origin, direction};
}

float Camera::PixelsPerUnit(float depth) const {
    const glm::vec2 half = HalfExtent(depth);
    // An orthographic size of 5 on a screen 1000 high gives 100 pixels per unit.
    return half.y > 0 ? ScreenSize().y * 0.5f / half.y : 0.0f;
}

std::optional<std::vector<glm::vec2>> Camera::ProjectToScreen(std::initializer_list<glm::vec3> world) const {
    std::vector<glm::vec2> screen;
    screen.reserve(world.size());
    for (const glm::vec3& point : world) {
        const glm::vec3 projected = WorldToScreenPoint(point);
        // One point outside the near and far planes rejects the whole shape; points beyond the
        // screen's edges are kept.
        if (projected.z < _nearClipPlane || projected.z > _farClipPlane) return std::nullopt;
        screen.emplace_back(projected);
    }
    return screen;
}

bool Camera::Draws(int layer) const {
    // The range check keeps the shift defined. A mask of 5 draws layers 0 and 2.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(_cullingMask) >> layer) & 1u) != 0;
}

void Camera::Render(Renderer& renderer) const {
    struct Entry {
        const Renderable* renderable;
        float depth;
    };
    std::vector<Entry> entries;
    for (Renderable* renderable : gameObject().GetScene().FindObjectsOfType<Renderable>())
        if (renderable->IsActiveAndEnabled() && Draws(renderable->gameObject().Layer()))
            entries.push_back({renderable, WorldToScreenPoint(renderable->transform().Position()).z});
    // Sorting order decides first, then the farther object is drawn earlier so that nearer ones
    // cover it. Depth is that of the object's position alone, and ties keep the order found.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderable->SortingOrder() != b.renderable->SortingOrder())
            return a.renderable->SortingOrder() < b.renderable->SortingOrder();
        return a.depth > b.depth;
    });
    for (const Entry& entry : entries) entry.renderable->Draw(renderer, *this);
}

}  // namespace engine
