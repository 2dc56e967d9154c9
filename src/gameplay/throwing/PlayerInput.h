#pragma once

#include "engine/input/InputAction.h"

// The game's input actions of the map "Player": "Press" is held while the pointer (mouse button or
// finger) is down, except for a press that starts on an interactable interface element (a button of
// a panel), which belongs to that element.
class PlayerInput {
public:
    PlayerInput();

    engine::InputAction Press;

    void Enable();
    void Disable();

private:
    void OnPointerPressed();
    void OnPointerReleased();

    engine::InputAction _pointer;
    engine::Subscription _pressed;
    engine::Subscription _released;
    // The running press was passed on as Press.
    bool _pressing = false;
};
