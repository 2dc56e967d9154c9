/*
 * Both a pointer click and a direct call go through the same interactable check.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Click() {
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine::ui
