/*
 * Draws a sprite or flat colour as one quad in the rectangle's local space, which
 * TransformedRenderer maps to the screen. The optional aspect fit is applied first, then the fill
 * cut, so a filled image is a part of the fitted rectangle.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TransformedRenderer.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

ScreenRect Image::DrawnRect() const {
    ScreenRect rect = Rect()->Rect();
    if (!_preserveAspect || !_sprite || _sprite->region.width <= 0 || _sprite->region.height <= 0)
        return rect;
    const float aspect =
        static_cast<float>(_sprite->region.width) / static_cast<float>(_sprite->region.height);
    // The rectangle is wider than the sprite, so height limits the fit. A square sprite in 200 by
    // 100 gets width 100 and moves right by 50 to stay centred.
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        rect.x += (rect.width - width) * 0.5f;
        rect.width = width;
    } else {
        const float height = rect.width / aspect;
        rect.y += (rect.height - height) * 0.5f;
        rect.height = height;
    }
    return rect;
}

void Image::Draw(Renderer& renderer, float groupAlpha) {
    const RectTransform* rectTransform = Rect();
    if (!rectTransform) return;
    ScreenRect r = DrawnRect();
    glm::vec2 uvMax{1.0f, 1.0f};
    if (_type == Type::Filled) {
        if (_fillAmount <= 0.0f) return;
        // Rectangle and texture range shrink by the same fraction, so the sprite is cropped rather
        // than squeezed.
        if (_fillMethod == FillMethod::Horizontal) {
            r.width *= _fillAmount;
            uvMax.x = _fillAmount;
        } else {
            r.height *= _fillAmount;
            uvMax.y = _fillAmount;
        }
    }
    Color color = GetColor();
    color.a *= groupAlpha;
    if (color.a <= 0.0f) return;
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const glm::vec2 uv[4] = {{0, 0}, {uvMax.x, 0}, {uvMax.x, uvMax.y}, {0, uvMax.y}};
    TransformedRenderer local(renderer, rectTransform->LocalToScreenMatrix());
    local.DrawQuad(_sprite.get(), corners, color, uv);
}

}  // namespace engine::ui
