/*
 * Lifts its rectangle by the banner strip's height while a banner is visible and puts it back when
 * the banner goes. The state is checked every late update, but the position is written only when
 * the rise changes.
 */
#include "ads/BannerReserve.h"

#include "ads/BannerBackgroundElement.h"
#include "ads/OstAdController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

void BannerReserve::Start() {
    _ads = engine::FindObjectOfType<OstAdController>(true);
    _background = engine::FindObjectOfType<BannerBackgroundElement>(true);
    LateUpdate();
}

void BannerReserve::LateUpdate() {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(gameObject());
    // Taken once, before the first lift. Each later position is computed from it, so repeated
    // shows and hides don't add up.
    if (!_restingPosition) _restingPosition = rect.AnchoredPosition();
    OstAdController* ads = _ads.Get();
    const float rise = ads && ads->IsBannerVisible() ? BannerHeight() : 0.0f;
    if (rise == _rise) return;
    _rise = rise;
    rect.SetAnchoredPosition(*_restingPosition + glm::vec2(0.0f, rise));
}

float BannerReserve::BannerHeight() const {
    const BannerBackgroundElement* background = _background.Get();
    const auto* strip =
        background ? background->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto* parent = engine::ui::RectTransform::Ensure(gameObject()).ParentRect();
    if (!strip || !parent || parent->Size().y <= 0) return 0.0f;
    // Through screen pixels: the strip lies on a canvas of its own.
    const float pixelsPerUnit = parent->ScreenBounds().height / parent->Size().y;
    return pixelsPerUnit > 0 ? strip->ScreenBounds().height / pixelsPerUnit : 0.0f;
}
