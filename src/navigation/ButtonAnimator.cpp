/*
 * Blends a tab button's height, minimum width, text scale and icon place between two stored
 * states. Each target is optional and skipped when null.
 */
#include "navigation/ButtonAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ButtonAnimator::Animate(float t, float delta) {
    if (std::abs(delta) < 0.001f) return;
    t = std::clamp(t, 0.0f, 1.0f);
    // The icon follows the direction of change, not t: a growing value shows the final state's
    // icon from the first step.
    const bool iconActive = delta > 0 ? _finalState.IconActive : _initialState.IconActive;
    if (ActiveIcon) ActiveIcon->SetActive(iconActive);
    if (InactiveIcon) InactiveIcon->SetActive(!iconActive);
    // Heights of 100 and 140 at t = 0.25 give 110.
    if (ContainerTransform)
        ContainerTransform->SetSizeWithCurrentAnchors(1,
                                                      glm::mix(_initialState.Height, _finalState.Height, t));
    if (Element) Element->SetMinWidth(glm::mix(_initialState.MinWidth, _finalState.MinWidth, t));
    if (Text) Text->transform().SetLocalScale(glm::mix(_initialState.TextScale, _finalState.TextScale, t));
    if (ActiveIconTransform && InactiveIconTransform) {
        // Both icons get the same point, so switching between them does not make the picture jump.
        const glm::vec3 place = glm::mix(InactiveIconTransform->transform().Position(),
                                         ActiveIconTransform->transform().Position(), t);
        if (ActiveIcon) ActiveIcon->transform().SetPosition(place);
        if (InactiveIcon) InactiveIcon->transform().SetPosition(place);
    }
}
