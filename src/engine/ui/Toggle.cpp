/*
 * Sends every change of the value through Set(), which asks the group's rules first, then stores
 * the value, turns the others off, updates the graphic and raises the event. Enabling and
 * disabling add the toggle to its group and take it out.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group without switching off stays on.
    if (grouped && !on && !group->AllowSwitchOff() && group->GetFirstActiveToggle() == this &&
        group->ActiveToggles().size() == 1)
        return;
    _isOn = on;
    // _isOn is already true here, so the group counts two toggles on and the previous one is not
    // refused as the last.
    if (grouped && on) group->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) OnValueChanged.Raise(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    _group = group;
    if (!group || !IsActiveAndEnabled()) return;
    group->RegisterToggle(*this);
    // A toggle that joins while on wins over the one that was on before.
    if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) group->RegisterToggle(*this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
}

}  // namespace engine::ui
