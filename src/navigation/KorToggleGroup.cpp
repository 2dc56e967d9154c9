/*
 * Ties the listed toggles to this group and turns a toggle's switching on into one OnChange event
 * with the active toggle and an index. Toggles already in the list are wired on waking, later ones
 * as they are added. Selecting by index goes through the child objects, while reading and removing
 * by index go through the list.
 */
#include "navigation/KorToggleGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

void KorToggleGroup::Awake() {
    ToggleGroup::Awake();
    for (size_t i = 0; i < ToggleList.size(); ++i) {
        engine::ui::Toggle* toggle = ToggleList[i].Get();
        if (!toggle) continue;
        toggle->SetGroup(this);
        const int index = static_cast<int>(i);
        toggle->OnValueChanged.Add([self = engine::ObjectRef<KorToggleGroup>(this), index](bool on) {
            if (on && self) self->OnChange.Raise(self->ActiveToggle(), index);
        });
    }
}

void KorToggleGroup::AddToggle(engine::ui::Toggle& toggle) {
    ToggleList.emplace_back(toggle);
    toggle.SetGroup(this);
    engine::ObjectRef<engine::ui::Toggle> added(toggle);
    toggle.OnValueChanged.Add([self = engine::ObjectRef<KorToggleGroup>(this), added](bool on) {
        if (!on || !self) return;
        const auto& list = self->ToggleList;
        // The position is looked up when the toggle turns on, not when it was added, so it follows
        // removals: in a list A, B, C, removing index 0 makes an added C report 1 instead of 2.
        const auto found = std::find(list.begin(), list.end(), added);
        self->OnChange.Raise(self->ActiveToggle(), static_cast<int>(found - list.begin()));
    });
}

void KorToggleGroup::SelectToggle(int index) {
    SetAllTogglesOff();
    const std::vector<engine::ui::Toggle*> toggles =
        gameObject().GetComponentsInChildren<engine::ui::Toggle>();
    if (index >= 0 && index < static_cast<int>(toggles.size())) toggles[index]->SetIsOn(true);
    OnChange.Raise(ActiveToggle(), index);
}

engine::ui::Toggle* KorToggleGroup::GetToggle(int index) const {
    return ToggleList.at(index).Get();
}

void KorToggleGroup::RemoveToggle(int index) {
    // The at() call throws for an index outside the list, negative ones included, before erase
    // could get an invalid iterator.
    if (engine::ui::Toggle* toggle = ToggleList.at(index).Get()) toggle->SetEnabled(false);
    ToggleList.erase(ToggleList.begin() + index);
}
