/*
 * Edits a working copy of a quest, held in _state, which the OK button hands to the edit callback.
 * OpenWithModel loads that copy into the controls without raising their events, then
 * HandleQuestType shows the target selector that fits the kind. From then on each control event
 * writes its own field of _state. OK and close each run their own callback and then call Close.
 */
#include "editor/QuestEditorView.h"

#include <string>

#include "editor/BallDropdown.h"
#include "editor/IntegerFieldRule.h"
#include "editor/ModifierDropdown.h"
#include "editor/SpecialTypeDropdown.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

// The value of the option the selector shows, or the value given when there is no selector.
template <typename Dropdown, typename Value>
Value Shown(const engine::ObjectRef<Dropdown>& dropdown, Value value) {
    Dropdown* found = dropdown.Get();
    return found ? found->SelectedValue(value) : value;
}

}  // namespace

// Reads the controls from _scene, so the scene values must be set before this runs. A control that
// is missing is skipped, and its field then keeps the value the model brought.
void QuestEditorView::Awake() {
    if (engine::ui::Dropdown* kind = _scene.questType.Get())
        _controls.emplace_back(kind->OnValueChanged, [this](int index) { OnQuestTypeChanged(index); });
    if (BallDropdown* ball = _scene.ballDropdown.Get())
        _controls.emplace_back(ball->ValueChanged, [this](BallId value) { OnTargetBallChanged(value); });
    if (ModifierDropdown* modifier = _scene.modifierDropdown.Get())
        _controls.emplace_back(modifier->ValueChanged,
                               [this](BallModifier value) { OnTargetModifierChanged(value); });
    if (SpecialTypeDropdown* special = _scene.specialTypeDropdown.Get())
        _controls.emplace_back(special->ValueChanged,
                               [this](BallSpecialty value) { OnTargetBallSpecialityChanged(value); });
    if (engine::ui::InputField* amount = _scene.requiredAmount.Get())
        _controls.emplace_back(amount->OnValueChanged,
                               [this](const std::string& value) { OnRequiredAmountChanged(value); });
    if (engine::ui::Button* ok = _scene.okButton.Get())
        _controls.emplace_back(ok->OnClick, [this] { OnOkClicked(); });
    if (engine::ui::Button* close = _scene.closeButton.Get())
        _controls.emplace_back(close->OnClick, [this] { OnCloseClicked(); });
}

void QuestEditorView::OpenWithModel(QuestEditorViewModel model) {
    _editCallback = std::move(model.QuestEditCallback);
    _cancelCallback = std::move(model.CancelCallback);
    _state = model.State;
    // The kind's numeric value serves as the option index, the reverse of the cast in
    // OnQuestTypeChanged.
    if (engine::ui::Dropdown* kind = _scene.questType.Get())
        kind->SetValueWithoutNotify(static_cast<int>(_state.QuestId));
    // All three target selectors are set, whatever the kind, because the user can switch the kind
    // later without the model being loaded again.
    if (BallDropdown* ball = _scene.ballDropdown.Get()) ball->SelectByValueWithoutNotify(_state.TargetBallId);
    if (ModifierDropdown* modifier = _scene.modifierDropdown.Get())
        modifier->SelectByValueWithoutNotify(_state.TargetModifierId);
    if (SpecialTypeDropdown* special = _scene.specialTypeDropdown.Get())
        special->SelectByValueWithoutNotify(_state.TargetSpecialBallId);
    if (engine::ui::InputField* amount = _scene.requiredAmount.Get())
        amount->SetTextWithoutNotify(std::to_string(_state.Required));
    // A target no option carries becomes the one the selector stays on.
    _state.TargetBallId = Shown(_scene.ballDropdown, _state.TargetBallId);
    // Hidden selectors are settled too, so a later change of kind starts from a value its selector
    // can show.
    _state.TargetModifierId = Shown(_scene.modifierDropdown, _state.TargetModifierId);
    _state.TargetSpecialBallId = Shown(_scene.specialTypeDropdown, _state.TargetSpecialBallId);
    // Must follow the lines above: it selects the target again from _state, which now holds what
    // the selectors can show.
    HandleQuestType();
    if (!IsActive()) Open();
}

void QuestEditorView::HandleQuestType() {
    const QuestId kind = _state.QuestId;
    // At most one container shows. For MergeBallsOfType that is the ball selector's; for
    // MergeBalls all three comparisons are false, so no target selector shows and only the amount
    // matters.
    SetShown(_scene.ballDropdownContainer, kind == QuestId::MergeBallsOfType);
    SetShown(_scene.modifierDropdownContainer, kind == QuestId::MergeBallWithModifier);
    SetShown(_scene.specialTypeDropdownContainer, kind == QuestId::DestroySpecial);
    // Puts the selector that has just been shown back on the target in _state, without an event
    // that would write it again.
    if (kind == QuestId::MergeBallsOfType) {
        if (BallDropdown* ball = _scene.ballDropdown.Get())
            ball->SelectByValueWithoutNotify(_state.TargetBallId);
    } else if (kind == QuestId::MergeBallWithModifier) {
        if (ModifierDropdown* modifier = _scene.modifierDropdown.Get())
            modifier->SelectByValueWithoutNotify(_state.TargetModifierId);
    } else if (kind == QuestId::DestroySpecial) {
        if (SpecialTypeDropdown* special = _scene.specialTypeDropdown.Get())
            special->SelectByValueWithoutNotify(_state.TargetSpecialBallId);
    }
}

void QuestEditorView::OnQuestTypeChanged(int questType) {
    _state.QuestId = static_cast<QuestId>(questType);
    // Only the kind has changed: the targets of the other kinds stay in _state, so switching back
    // brings the earlier choice up again.
    HandleQuestType();
}

void QuestEditorView::OnTargetBallChanged(BallId ballId) {
    _state.TargetBallId = ballId;
}

void QuestEditorView::OnTargetModifierChanged(BallModifier modifierId) {
    // Keeps the selector in step when this is called directly; selecting without notifying stops
    // the handler from setting itself off again.
    if (ModifierDropdown* modifier = _scene.modifierDropdown.Get())
        modifier->SelectByValueWithoutNotify(modifierId);
    _state.TargetModifierId = modifierId;
}

void QuestEditorView::OnTargetBallSpecialityChanged(BallSpecialty ballSpecialtyId) {
    // Silent for the same reason as in the modifier handler.
    if (SpecialTypeDropdown* special = _scene.specialTypeDropdown.Get())
        special->SelectByValueWithoutNotify(ballSpecialtyId);
    _state.TargetSpecialBallId = ballSpecialtyId;
}

void QuestEditorView::OnRequiredAmountChanged(const std::string& value) {
    std::int32_t required = 0;
    // The amount changes only when the rule accepts the text. If Required is 10 and the rule
    // refuses the new text, it stays 10 and OK hands on 10.
    if (IntegerFieldRule::Apply(_scene.requiredAmount.Get(), value, required)) _state.Required = required;
}

void QuestEditorView::OnOkClicked() {
    // The callback gets a reference to the view's own state, so one that keeps the quest must copy
    // it. Without a callback the view just closes.
    if (_editCallback) _editCallback(_state);
    Close();
}

void QuestEditorView::OnCloseClicked() {
    // The edited copy is not passed on; it stays in _state until the next OpenWithModel replaces
    // it.
    if (_cancelCallback) _cancelCallback();
    Close();
}
