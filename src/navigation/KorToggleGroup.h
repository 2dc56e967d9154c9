#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {
class Toggle;
}

// The engine's toggle group with an explicit list of toggles and one event for the toggle that
// turned on, with its index.
class KorToggleGroup : public engine::ui::ToggleGroup {
public:
    engine::Event<engine::ui::Toggle*, int> OnChange;
    // Set with the scene or by AddToggle.
    std::vector<engine::ObjectRef<engine::ui::Toggle>> ToggleList;

    void AddToggle(engine::ui::Toggle& toggle);
    // Counts the active toggles under this object in hierarchy order.
    void SelectToggle(int index);
    engine::ui::Toggle* ActiveToggle() const { return GetFirstActiveToggle(); }
    engine::ui::Toggle* GetToggle(int index) const;
    void RemoveToggle(int index);

protected:
    void Awake() override;
};
