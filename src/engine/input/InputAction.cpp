#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string name, std::vector<InputBinding> bindings)
    : _name(std::move(name)), _bindings(std::move(bindings)) {}

void InputAction::Enable() {
    if (Enabled()) return;
    _listening = Subscription(Input::Applied, [this](const InputEvent& event) { OnInput(event); });
}

void InputAction::Disable() {
    _listening.Reset();
    _pressedBindings = 0;
}

bool InputAction::Matches(const InputEvent& event) const {
    const bool pointer = event.type == InputEventType::PointerDown || event.type == InputEventType::PointerUp;
    const bool key = event.type == InputEventType::KeyDown || event.type == InputEventType::KeyUp;
    return std::any_of(_bindings.begin(), _bindings.end(), [&](const InputBinding& b) {
        return b.source == InputBinding::Source::Pointer ? pointer : key && b.key == event.key;
    });
}

void InputAction::OnInput(const InputEvent& event) {
    if (!Matches(event)) return;
    if (event.type == InputEventType::PointerDown || event.type == InputEventType::KeyDown) {
        if (_pressedBindings++ == 0) Performed.Raise();
    } else if (_pressedBindings > 0) {
        if (--_pressedBindings == 0) Canceled.Raise();
    }
}

}  // namespace engine
