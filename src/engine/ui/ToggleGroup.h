#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on; with switching off not allowed, exactly one once any is.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (with their change events).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff();
    // Without switching off: turns the first toggle on when none is, and keeps only one on.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<ObjectRef<Toggle>> Live() const;

    bool _allowSwitchOff = false;
    std::vector<ObjectRef<Toggle>> _toggles;
};

}  // namespace engine::ui
