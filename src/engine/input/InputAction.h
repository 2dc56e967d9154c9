#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

namespace engine {

// What can press a button action: the pointer (mouse button or finger) or a key.
struct InputBinding {
    enum class Source { Pointer, Key };
    Source source = Source::Pointer;
    Key key = Key::Unknown;

    static InputBinding PointerPress() { return {Source::Pointer, Key::Unknown}; }
    static InputBinding KeyPress(Key key) { return {Source::Key, key}; }
};

// A button action: Performed when one of its bindings is pressed, Canceled when the last one held is
// released. It listens to the input only while enabled; disabling forgets a press without a callback.
class InputAction {
public:
    explicit InputAction(std::string name, std::vector<InputBinding> bindings = {});
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    void AddBinding(InputBinding binding) { _bindings.push_back(binding); }
    void Enable();
    void Disable();
    bool Enabled() const { return _listening.IsActive(); }
    bool IsPressed() const { return _pressedBindings > 0; }

    Event<> Performed;
    Event<> Canceled;

private:
    void OnInput(const InputEvent& event);
    bool Matches(const InputEvent& event) const;

    std::string _name;
    std::vector<InputBinding> _bindings;
    Subscription _listening;
    int _pressedBindings = 0;
};

}  // namespace engine
