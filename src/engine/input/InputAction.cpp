/*
 * Turns applied input events into press and release callbacks by counting. While the action is
 * enabled, OnInput gets the events raised through Input::Applied, hands control values to
 * OnControl and filters the rest with Matches. Both ways end in Press and Release, which share the
 * _pressedBindings count.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string name, std::vector<InputBinding> bindings)
    : _name(std::move(name)), _bindings(std::move(bindings)), _controlHeld(_bindings.size(), false) {}

void InputAction::AddBinding(InputBinding binding) {
    _bindings.push_back(std::move(binding));
    // _controlHeld is indexed by binding, so the two vectors must grow together.
    _controlHeld.push_back(false);
}

void InputAction::Enable() {
    if (Enabled()) return;
    _listening = Subscription(Input::Applied, [this](const InputEvent& event) { OnInput(event); });
}

void InputAction::Disable() {
    _listening.Reset();
    _pressedBindings = 0;
    // Cleared along with the count, so a control still pushed in counts as a new press at its next
    // report after Enable.
    std::fill(_controlHeld.begin(), _controlHeld.end(), false);
}

bool InputAction::Matches(const InputEvent& event) const {
    const bool pointer = event.type == InputEventType::PointerDown || event.type == InputEventType::PointerUp;
    const bool key = event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp;
    // An event counts once however many bindings match it, so its down and up stay balanced.
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const InputBinding& b) {
        switch (b.source) {
            case InputBinding::Source::Pointer:
                return pointer;
            case InputBinding::Source::Key:
                return key && b.key == event.key;
            case InputBinding::Source::Control:
                // Control values never get here; OnInput has already sent them to OnControl.
                return false;
        }
        return false;
    });
}

void InputAction::OnInput(const InputEvent& event) {
    if (event.type == InputEventType::ControlValue) {
        OnControl(event);
        return;
    }
    if (!Matches(event)) return;
    if (event.type == InputEventType::PointerDown || event.type == InputEventType::KeyDown)
        Press();
    else
        Release();
}

void InputAction::OnControl(const InputEvent& event) {
    const float actuation = glm::length(event.value);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].source != InputBinding::Source::Control || _bindings[i].control != event.control)
            continue;
        // Values of 0.5, 0.4 and 0.3 in turn press, stay held and release.
        if (!_controlHeld[i] && actuation >= kPressPoint) {
            _controlHeld[i] = true;
            Press();
        } else if (_controlHeld[i] && actuation < kReleasePoint) {
            _controlHeld[i] = false;
            Release();
        }
    }
}

void InputAction::Press() {
    // The count goes up before the callback, so IsPressed is already true inside it.
    if (_pressedBindings++ == 0) Performed.Raise();
}

void InputAction::Release() {
    // A release whose press came before Enable finds 0 here and raises nothing.
    if (_pressedBindings > 0 && --_pressedBindings == 0) Canceled.Raise();
}

}  // namespace engine
