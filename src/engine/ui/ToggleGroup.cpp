/*
 * Holds references to the registered toggles and asks them for their state when needed, keeping no
 * record of which one is on. Loops that change toggles run over a copy, because a change event may
 * register or unregister toggles meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

std::vector<ObjectRef<Toggle>> ToggleGroup::Live() const {
    std::vector<ObjectRef<Toggle>> live;
    for (const auto& toggle : _toggles)
        if (toggle) live.push_back(toggle);
    return live;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // A second registration is ignored, since both SetGroup and OnEnable of a toggle may register
    // it.
    if (std::find(_toggles.begin(), _toggles.end(), ObjectRef<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(_toggles, ObjectRef<Toggle>(toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (const auto& other : Live()) {
        if (other.Get() == &toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (const auto& toggle : Live())
        if (toggle->IsOn()) active.push_back(toggle.Get());
    return active;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = _allowSwitchOff;
    // Toggle::Set refuses to turn off the last toggle while this flag is false, so it is lifted
    // for the loop.
    _allowSwitchOff = true;
    for (const auto& toggle : Live()) toggle->SetIsOn(false);
    _allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<ObjectRef<Toggle>> toggles = Live();
    if (!_allowSwitchOff && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
    Toggle* first = GetFirstActiveToggle();
    // The earliest registered toggle that is on stays on; the others go off without events.
    for (Toggle* toggle : ActiveToggles())
        if (toggle != first) toggle->SetIsOnWithoutNotify(false);
}

}  // namespace engine::ui
