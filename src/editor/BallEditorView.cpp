/*
 * Edits a private record of one ball and returns it through a callback. OpenWithState stores the
 * model, fills the controls from it and opens the view; from then on the control handlers write to
 * _state and rebuild the preview. Save or Cancel runs its callback, drops the record and closes.
 * The handlers for the ball's values do nothing while _state is empty, so control events outside
 * an edit change no ball.
 */
#include "editor/BallEditorView.h"

#include <algorithm>

#include "editor/BallDropdown.h"
#include "editor/BallIdDefinitionDropdown.h"
#include "editor/BallPreviewBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

bool HasModifier(const BallState& state, BallModifier id) {
    return std::any_of(state.Modifiers.begin(), state.Modifiers.end(),
                       [id](const Modifier& modifier) { return modifier.Id == id; });
}

}  // namespace

void BallEditorView::Awake() {
    // Each control is optional, and one that isn't set in the scene is simply not listened to. The
    // subscriptions are kept in _controls with the view, because their handlers capture this.
    if (BallDropdown* kind = _scene.ballTypeDropdown.Get())
        _controls.emplace_back(kind->ValueChanged, [this](BallId value) { OnBallTypeChanged(value); });
    if (BallIdDefinitionDropdown* definition = _scene.ballIdDefinitionDropdown.Get())
        _controls.emplace_back(definition->ValueChanged,
                               [this](BallIdDefinition value) { OnBallIdDefinitionChanged(value); });
    if (engine::ui::Toggle* iced = _scene.iced.Get())
        _controls.emplace_back(iced->OnValueChanged, [this](bool on) { ToggledIcedModifier(on); });
    if (engine::ui::Toggle* locked = _scene.locked.Get())
        _controls.emplace_back(locked->OnValueChanged, [this](bool on) { ToggledLockedModifier(on); });
    if (engine::ui::Button* save = _scene.saveButton.Get())
        _controls.emplace_back(save->OnClick, [this] { Save(); });
    if (engine::ui::Button* cancel = _scene.cancelButton.Get())
        _controls.emplace_back(cancel->OnClick, [this] { Cancel(); });
}

void BallEditorView::OpenWithState(BallEditorViewModel model) {
    // The record has to be in place before the next steps: InitializeState returns early without
    // it, and Open draws the preview from it.
    _state = std::move(model.State);
    _editCallback = std::move(model.BallCallback);
    _cancelCallback = std::move(model.CancelCallback);
    InitializeState();
    if (!IsActive()) Open();
}

void BallEditorView::InitializeState() {
    if (!_state) return;
    BallState& state = *_state;
    // Selecting without notice keeps this from running OnBallTypeChanged, which would treat
    // filling the control as an edit.
    if (BallDropdown* kind = _scene.ballTypeDropdown.Get()) kind->SelectByValueWithoutNotify(state.BallId);
    SetShown(_scene.ballTypeContainer, state.IdDefinition == BallIdDefinition::Specified);
    SetShown(_scene.modifiersContainer, true);
    if (BallIdDefinitionDropdown* definition = _scene.ballIdDefinitionDropdown.Get())
        definition->SelectByValueWithoutNotify(state.IdDefinition);
    // A toggle that changes here reaches its handler, which finds the list already matching.
    const bool iced = HasModifier(state, BallModifier::IceBall);
    const bool locked = HasModifier(state, BallModifier::LockedBall);
    if (engine::ui::Toggle* toggle = _scene.iced.Get()) toggle->SetIsOn(iced);
    if (engine::ui::Toggle* toggle = _scene.locked.Get()) toggle->SetIsOn(locked);
}

void BallEditorView::Open() {
    if (BallPreviewBehaviour* preview = _scene.preview.Get()) preview->Toggle(true);
    RefreshPreview();
    EditorView::Open();
}

void BallEditorView::Close() {
    if (BallPreviewBehaviour* preview = _scene.preview.Get()) preview->Toggle(false);
    EditorView::Close();
}

void BallEditorView::OnBallTypeChanged(BallId kind) {
    if (!_state) return;
    // Keeps the dropdown in step when this is called directly; a notifying selection would come
    // back into this handler.
    if (BallDropdown* dropdown = _scene.ballTypeDropdown.Get()) dropdown->SelectByValueWithoutNotify(kind);
    _state->BallId = kind;
    RefreshPreview();
    // Bombs and rainbow balls are edited without the ice and lock controls.
    SetShown(_scene.modifiersContainer, kind != BallId::Bomb && kind != BallId::Rainbow);
}

void BallEditorView::OnBallIdDefinitionChanged(BallIdDefinition definition) {
    if (!_state) return;
    _state->IdDefinition = definition;
    const bool specified = definition == BallIdDefinition::Specified;
    // A kind chosen earlier must not stay in the record when the kind is no longer specified.
    // Going from Specified with Yellow to another definition stores Empty and hides both the kind
    // and the modifier controls.
    if (!specified) _state->BallId = BallId::Empty;
    SetShown(_scene.ballTypeContainer, specified);
    SetShown(_scene.modifiersContainer, specified);
    if (BallDropdown* dropdown = _scene.ballTypeDropdown.Get())
        dropdown->SelectByValueWithoutNotify(_state->BallId);
    // Comes last because the preview receives the record itself and its factory may write a kind
    // into it; the dropdown has by then been set from the value decided here.
    RefreshPreview();
}

void BallEditorView::ToggledIcedModifier(bool on) {
    Toggled(BallModifier::IceBall, on);
    RefreshPreview();
}

void BallEditorView::ToggledLockedModifier(bool on) {
    Toggled(BallModifier::LockedBall, on);
    RefreshPreview();
}

void BallEditorView::Toggled(BallModifier id, bool on) {
    if (!_state) return;
    std::vector<Modifier>& modifiers = _state->Modifiers;
    if (!on) {
        // Clears duplicates too: a list with two IceBall entries and one LockedBall keeps just the
        // LockedBall.
        std::erase_if(modifiers, [id](const Modifier& modifier) { return modifier.Id == id; });
        return;
    }
    // Repeating "on" adds nothing, so a toggle event raised while the controls are being filled
    // leaves the list as it was.
    if (!HasModifier(*_state, id)) modifiers.push_back(Modifier{id, true});
}

void BallEditorView::Save() {
    // Must run before Release, which empties both the callback and the record. The reference
    // passed is to _state, so a receiver that wants the ball afterwards has to copy it.
    if (_editCallback && _state) _editCallback(*_state);
    Release();
    Close();
}

void BallEditorView::Cancel() {
    if (_cancelCallback) _cancelCallback();
    // The edits live in _state, so dropping it discards them; the edit callback is not run.
    Release();
    Close();
}

void BallEditorView::RefreshPreview() {
    BallPreviewBehaviour* preview = _scene.preview.Get();
    if (preview && _state) preview->UpdateState(*_state);
}

void BallEditorView::Release() {
    _state.reset();
    _editCallback = nullptr;
}
