#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/render/Sprite.h"
#include "engine/world/Renderable.h"

namespace engine {

// A sprite standing in the world in its transform's x-y plane, tinted by a colour (alpha included).
class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color;
};

}  // namespace engine
