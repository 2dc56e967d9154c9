#include "gameplay/throwing/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

PlayerInput::PlayerInput() : Press("Press"), _pointer("Pointer", {engine::InputBinding::PointerPress()}) {
    _pressed = engine::Subscription(_pointer.Performed, [this] { OnPointerPressed(); });
    _released = engine::Subscription(_pointer.Canceled, [this] { OnPointerReleased(); });
}

void PlayerInput::Enable() {
    Press.Enable();
    _pointer.Enable();
}

void PlayerInput::Disable() {
    Press.Disable();
    _pointer.Disable();
    _pressing = false;
}

void PlayerInput::OnPointerPressed() {
    if (engine::ui::EventSystem::IsPointerOverInteractable(engine::Input::PointerPosition())) return;
    _pressing = true;
    Press.Performed.Raise();
}

void PlayerInput::OnPointerReleased() {
    if (!_pressing) return;
    _pressing = false;
    Press.Canceled.Raise();
}
