/*
 * Places the strip at the safe area's lower edge, moves its pivot to the top middle without
 * shifting it on screen, then makes it taller. The pivot must change before the height does, so
 * that the growth goes downwards from the top edge.
 */
#include "ads/BannerBackgroundElement.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"

void BannerBackgroundElement::Start() {
    Initialize();
}

void BannerBackgroundElement::Initialize() {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(gameObject());
    _rectTransform = &rect;
    const engine::ScreenRect safeArea = engine::Screen::SafeArea();
    engine::Transform& place = transform();
    place.SetPosition(glm::vec3((safeArea.x + safeArea.width) * 0.5f, safeArea.y, 0.0f));

    // A new pivot at the top middle, the rectangle left where it is.
    const glm::vec2 oldPivot = rect.Pivot();
    const glm::vec2 size = rect.Size();
    const glm::vec3 scale = place.LocalScale();
    // The vector from the new pivot to the old one. With a centred pivot, a height of 200 and a
    // scale of 1, y is (0.5 - 1) * 200 = -100, so subtracting it moves the position up 100 to the
    // top edge.
    const glm::vec3 offset = place.Rotation() * glm::vec3((oldPivot.x - 0.5f) * size.x * scale.x,
                                                          (oldPivot.y - 1.0f) * size.y * scale.y, 0.0f);
    rect.SetPivot({0.5f, 1.0f});
    place.SetLocalPosition(place.LocalPosition() - offset);

    rect.SetSizeWithCurrentAnchors(
        1, static_cast<float>(engine::Screen::Height()) - safeArea.height + rect.SizeDelta().y);
}
