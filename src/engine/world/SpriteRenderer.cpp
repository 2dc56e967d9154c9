#include "engine/world/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (!_sprite || _color.a <= 0) return;
    const glm::vec2 size = _sprite->SizeInUnits();
    const glm::vec2 min = -_sprite->pivot * size;
    const glm::vec2 max = min + size;
    const Transform& t = transform();
    const auto screen =
        camera.ProjectToScreen({t.TransformPoint({min.x, min.y, 0}), t.TransformPoint({max.x, min.y, 0}),
                                t.TransformPoint({max.x, max.y, 0}), t.TransformPoint({min.x, max.y, 0})});
    if (!screen) return;
    const glm::vec2 corners[4] = {(*screen)[0], (*screen)[1], (*screen)[2], (*screen)[3]};
    renderer.DrawQuad(_sprite.get(), corners, _color);
}

}  // namespace engine
