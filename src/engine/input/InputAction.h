#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/input/InputEvent.h"

namespace engine {

// What can press a button action: the pointer (mouse button or finger), a key, or a control by its
// path (a controller's trigger, an on-screen control).
struct InputBinding {
    enum class Source { Pointer, Key, Control };
    Source source = Source::Pointer;
    Key key = Key::Unknown;
    std::string control;

    static InputBinding PointerPress() { return {Source::Pointer, Key::Unknown, {}}; }
    static InputBinding KeyPress(Key key) { return {Source::Key, key, {}}; }
    static InputBinding ControlPress(std::string path) {
        return {Source::Control, Key::Unknown, std::move(path)};
    }
};

// A button action: Performed when one of its bindings is pressed, Canceled when the last one held is
// released. A control presses once its value reaches kPressPoint and lets go below kReleasePoint, so a
// trigger resting near the press point does not chatter. The action listens to the input only while
// enabled; disabling forgets a press without a callback.
class InputAction {
public:
    static constexpr float kPressPoint = 0.5f;
    static constexpr float kReleasePoint = 0.375f;

    explicit InputAction(std::string name, std::vector<InputBinding> bindings = {});
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    void AddBinding(InputBinding binding);
    void Enable();
    void Disable();
    bool Enabled() const { return _listening.IsActive(); }
    bool IsPressed() const { return _pressedBindings > 0; }

    Event<> Performed;
    Event<> Canceled;

private:
    void OnInput(const InputEvent& event);
    void OnControl(const InputEvent& event);
    bool Matches(const InputEvent& event) const;
    void Press();
    void Release();

    std::string _name;
    std::vector<InputBinding> _bindings;
    // Per binding: its control is past the press point.
    std::vector<bool> _controlHeld;
    Subscription _listening;
    int _pressedBindings = 0;
};

}  // namespace engine
