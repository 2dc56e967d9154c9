/*
 * Implements colour and hit-test helpers for drawable components; SetAlpha goes through the
 * virtual SetColor, so overrides see alpha changes too.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::SetAlpha(float alpha) {
    Color color = _color;
    color.a = alpha;
    SetColor(color);
}

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

bool Graphic::Hits(glm::vec2 screenPoint) const {
    const RectTransform* rect = Rect();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine::ui
