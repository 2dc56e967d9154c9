#pragma once

#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for interface elements; each tween ends silently with its element.
class UiTweens {
public:
    static TweenHandle AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
    static TweenHandle AnchorPosX(RectTransform& rect, float end, float duration);
    static TweenHandle AnchorPosY(RectTransform& rect, float end, float duration);
    // Images, texts and every other graphic.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    static TweenHandle ToColor(Graphic& graphic, Color end, float duration);
};

}  // namespace engine::ui
