/*
 * Switches a tab button between full scale when active and 0.9 when passive, with one helper
 * keeping the two indicator images in opposite states.
 */
#include "economy/skins/SkinShopTabButtonElement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void SkinShopTabButtonElement::ActivateButton() {
    Show(true, 1.0f);
}

void SkinShopTabButtonElement::DeactivateButton() {
    Show(false, PassiveScale);
}

void SkinShopTabButtonElement::Show(bool active, float scale) {
    transform().SetLocalScale(glm::vec3(scale));
    if (_activeIndicatorImage) _activeIndicatorImage->SetActive(active);
    if (_passiveIndicatorImage) _passiveIndicatorImage->SetActive(!active);
}
