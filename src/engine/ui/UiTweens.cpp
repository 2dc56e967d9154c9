/*
 * Turns properties of interface elements into tweens by handing Tweens::To an owner, a getter, a
 * setter, the end value and the duration. The lambdas hold plain references to the element, so
 * they may run only while it lives; the owner passed first ties the tween to it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TweenHandle UiTweens::AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
    return Tweens::To<glm::vec2>(
        ObjectRef<Object>(rect), [&rect] { return rect.AnchoredPosition(); },
        [&rect](glm::vec2 position) { rect.SetAnchoredPosition(position); }, end, duration);
}

TweenHandle UiTweens::AnchorPosX(RectTransform& rect, float end, float duration) {
    return Tweens::To<float>(
        ObjectRef<Object>(rect), [&rect] { return rect.AnchoredPosition().x; },
        [&rect](float x) {
            // Reads y anew at each step, so an AnchorPosY tween can run on the same element at the
            // same time.
            rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        },
        end, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform& rect, float end, float duration) {
    return Tweens::To<float>(
        ObjectRef<Object>(rect), [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float y) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        },
        end, duration);
}

TweenHandle UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Tweens::To<float>(
        ObjectRef<Object>(graphic), [&graphic] { return graphic.GetColor().a; },
        [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration);
}

// Changes the group's alpha and leaves the colours of the graphics under it alone.
TweenHandle UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::To<float>(
        ObjectRef<Object>(group), [&group] { return group.Alpha(); },
        [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

// Writes alpha along with the colour, so a Fade running on the same graphic would compete with it.
TweenHandle UiTweens::ToColor(Graphic& graphic, Color end, float duration) {
    return Tweens::To<Color>(
        ObjectRef<Object>(graphic), [&graphic] { return graphic.GetColor(); },
        [&graphic](Color color) { graphic.SetColor(color); }, end, duration);
}

}  // namespace engine::ui
