/*
 * Places the sprite's four corners in the world, projects them through the camera and draws them
 * as one tinted quad.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (!_sprite || _color.a <= 0) return;
    const glm::vec2 size = _sprite->SizeInUnits();
    // Puts the pivot on the transform's position: pivot (0.5, 0.5) and size (2, 1) give corners
    // from (-1, -0.5) to (1, 0.5).
    const glm::vec2 min = -_sprite->pivot * size;
    const glm::vec2 max = min + size;
    const Transform& t = transform();
    const glm::quat facing = camera.transform().Rotation();
    const glm::vec3 scale = t.LossyScale();
    const auto world = [&](float x, float y) {
        const glm::vec3 local{x, y, 0.0f};
        // Facing the camera replaces the object's own rotation, so scale and position are applied
        // by hand instead of through TransformPoint.
        return _facesCamera ? t.Position() + facing * (local * scale) : t.TransformPoint(local);
    };
    const auto screen = camera.ProjectToScreen(
        {world(min.x, min.y), world(max.x, min.y), world(max.x, max.y), world(min.x, max.y)});
    if (!screen) return;
    const glm::vec2 corners[4] = {(*screen)[0], (*screen)[1], (*screen)[2], (*screen)[3]};
    renderer.DrawQuad(_sprite.get(), corners, _color);
}

}  // namespace engine
