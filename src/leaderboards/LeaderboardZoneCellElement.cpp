/*
 * Fills a zone row: both arrows get the zone's sprite and placement, and the caption its text.
 * SetSceneValues supplies the parts first. SetData can run again on the same row for the other
 * zone, because it sets rotation and position in both cases instead of only for the turned one.
 */
#include "leaderboards/LeaderboardZoneCellElement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Turned half round for the promotion zone, the arrow moved in by its width to keep its place.
void PlaceArrow(engine::ui::Image* arrow, const std::shared_ptr<const engine::Sprite>& sprite, bool turned,
                float inward) {
    if (!arrow) return;
    arrow->SetSprite(sprite);
    const float angle = turned ? glm::pi<float>() : 0.0f;
    arrow->transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(arrow->gameObject());
    // With a width of 20 the left arrow goes to x 20 and the right one to -20; unturned, both
    // return to 0.
    rect.SetAnchoredPosition({turned ? inward * rect.Rect().width : 0.0f, 0.0f});
}

}  // namespace

void LeaderboardZoneCellElement::SetSceneValues(SceneValues values) {
    _zoneText = values.zoneText;
    _leftArrowImage = values.leftArrowImage;
    _rightArrowImage = values.rightArrowImage;
    // The struct came by value, so its sprite references can be moved out.
    _promotionSprite = std::move(values.promotionSprite);
    _relegationSprite = std::move(values.relegationSprite);
}

void LeaderboardZoneCellElement::SetData(bool isPromotionZoneCell) {
    const auto& sprite = isPromotionZoneCell ? _promotionSprite : _relegationSprite;
    PlaceArrow(_leftArrowImage.Get(), sprite, isPromotionZoneCell, 1.0f);
    PlaceArrow(_rightArrowImage.Get(), sprite, isPromotionZoneCell, -1.0f);
    if (engine::ui::Text* text = _zoneText.Get())
        text->SetText(isPromotionZoneCell ? PromotionText : RelegationText);
}
