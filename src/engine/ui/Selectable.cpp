/*
 * Combines the control's own switch, its active and enabled state, and CanvasGroup's answer for
 * its object.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

}  // namespace engine::ui
