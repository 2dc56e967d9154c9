#pragma once

#include "engine/input/InputAction.h"

// The game's input actions of the map "Player": "Press" is held while the pointer (mouse button or
// finger) is down, a game controller's right trigger or a joystick's trigger is pulled. A pointer
// press that starts on an interactable interface element (a button of a panel) belongs to that
// element instead.
class PlayerInput {
public:
    PlayerInput();

    engine::InputAction Press;

    void Enable();
    void Disable();

private:
    void OnPointerPressed();
    void OnPointerReleased();
    // One source of Press went down or up.
    void Hold();
    void LetGo();

    engine::InputAction _pointer;
    engine::InputAction _triggers;
    engine::Subscription _pointerPressed;
    engine::Subscription _pointerReleased;
    engine::Subscription _triggerPressed;
    engine::Subscription _triggerReleased;
    // The running pointer press was passed on to Press.
    bool _pointerPressing = false;
    // Sources holding Press now: the pointer and the triggers.
    int _held = 0;
};
