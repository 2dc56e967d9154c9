/*
 * Merges the pointer and the triggers into the one Press action. Each source calls Hold when it
 * goes down and LetGo when it comes up, and the count they share decides when Press is raised.
 */
#include "gameplay/throwing/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

PlayerInput::PlayerInput()
    : Press("Press"),
      _pointer("Pointer", {engine::InputBinding::PointerPress()}),
      _triggers("Triggers", {engine::InputBinding::ControlPress(engine::controls::GamepadRightTrigger),
                             engine::InputBinding::ControlPress(engine::controls::JoystickTrigger)}) {
    _pointerPressed = engine::Subscription(_pointer.Performed, [this] { OnPointerPressed(); });
    _pointerReleased = engine::Subscription(_pointer.Canceled, [this] { OnPointerReleased(); });
    _triggerPressed = engine::Subscription(_triggers.Performed, [this] { Hold(); });
    _triggerReleased = engine::Subscription(_triggers.Canceled, [this] { LetGo(); });
}

void PlayerInput::Enable() {
    Press.Enable();
    _pointer.Enable();
    _triggers.Enable();
}

void PlayerInput::Disable() {
    Press.Disable();
    _pointer.Disable();
    _triggers.Disable();
    // The next Enable starts from a count of zero, even if a source was still down.
    _pointerPressing = false;
    _held = 0;
}

void PlayerInput::OnPointerPressed() {
    if (engine::ui::EventSystem::IsPointerOverInteractable(engine::Input::PointerPosition())) return;
    _pointerPressing = true;
    Hold();
}

void PlayerInput::OnPointerReleased() {
    // A press that began on an interactable element was not counted, so its release must not lower
    // the count.
    if (!_pointerPressing) return;
    _pointerPressing = false;
    LetGo();
}

void PlayerInput::Hold() {
    // A trigger pulled during a pointer press moves the count from 1 to 2 and raises nothing.
    if (_held++ == 0) Press.Performed.Raise();
}

void PlayerInput::LetGo() {
    if (_held > 0 && --_held == 0) Press.Canceled.Raise();
}
