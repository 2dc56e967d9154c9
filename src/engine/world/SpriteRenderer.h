#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/render/Sprite.h"
#include "engine/world/Renderable.h"

namespace engine {

// A sprite standing in the world in its transform's x-y plane, tinted by a colour (alpha included).
// A sprite that faces the camera keeps its transform's position and scale but turns with the camera
// (a round ball looks the same from every side).
class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FacesCamera() const { return _facesCamera; }
    void SetFacesCamera(bool facesCamera) { _facesCamera = facesCamera; }

    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color;
    bool _facesCamera = false;
};

}  // namespace engine
