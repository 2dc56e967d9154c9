/*
 * Works out a size and position from the canvas's screen size and the parent's current screen
 * bounds, so the result holds only until either changes.
 */
#include "engine/ui/ScreenCover.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScreenCover::Cover() {
    RectTransform& rect = RectTransform::Ensure(gameObject());
    const RectTransform* parent = rect.ParentRect();
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!parent || !canvas) return;
    const ScreenRect bounds = parent->ScreenBounds();
    const glm::vec2 size = parent->Size();
    // An empty parent would make the divisions below fail, so the rectangle keeps its last
    // placement.
    if (size.x <= 0 || size.y <= 0 || bounds.width <= 0 || bounds.height <= 0) return;
    // Screen pixels per unit of the parent's rectangle.
    const glm::vec2 scale(bounds.width / size.x, bounds.height / size.y);
    const glm::vec2 screen = canvas->ScreenSize();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    // The delta adds to the parent's size: a parent of 200 units shown 400 pixels wide has scale
    // 2, so a 1000 pixel screen needs (1000 - 400) / 2 = 300 more units.
    rect.SetSizeDelta((screen - glm::vec2(bounds.width, bounds.height)) / scale);
    rect.SetAnchoredPosition((screen * 0.5f - bounds.Center()) / scale);
}

}  // namespace engine::ui
