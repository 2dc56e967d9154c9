#pragma once

#include "engine/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises OnClick when clicked while interactable. Listeners: OnClick.Add returns a token for
// OnClick.Remove; OnClick.Clear removes them all.
class Button : public Selectable, public IPointerClickHandler {
public:
    // The click a player would make; nothing when the button is not interactable.
    void Click();
    void OnPointerClick(PointerEventData& eventData) override;

    Event<> OnClick;
};

}  // namespace engine::ui
