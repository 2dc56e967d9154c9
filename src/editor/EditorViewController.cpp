/*
 * Runs the editor's interface around one active view. The Open methods go through OpenView, which
 * closes the view before, opens the new one and remembers it twice: as an IView to call, and as an
 * ObjectRef that tells whether it still exists. Enabling or disabling the component switches the
 * root, the open-editor button and the history buttons together. Whether the history buttons show
 * at all depends on the record and is worked out again on each InfoUpdated.
 */
#include "editor/EditorViewController.h"

#include "editor/BallEditorView.h"
#include "editor/ContextMenuView.h"
#include "editor/EditorDataController.h"
#include "editor/ExportLevelView.h"
#include "editor/ImportLevelView.h"
#include "editor/LevelEditorView.h"
#include "editor/LevelSelectorView.h"
#include "editor/OptionsMenu.h"
#include "editor/PromptView.h"
#include "editor/QuestEditorView.h"
#include "engine/ui/Button.h"

namespace {

// A reference that is unset or whose object has gone is skipped, which is what lets the scene
// leave out the blocker.
void SetShown(const engine::ObjectRef<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void EditorViewController::OnAwake() {
    ShowHistoryButtons();
    // Held from awake to destroy rather than from enable to disable, so the buttons keep following
    // the record while the editor is switched off.
    _infoUpdated = engine::Subscription(EditorDataController::InfoUpdated,
                                        [this](const GameInfo& info) { OnInfoUpdated(info); });
}

void EditorViewController::OnDestroy() {
    _infoUpdated.Reset();
}

void EditorViewController::OnEnable() {
    SetSwitchedOn(true);
    Enabled.Raise();
}

void EditorViewController::OnDisable() {
    SetSwitchedOn(false);
    Disabled.Raise();
}

void EditorViewController::SetSwitchedOn(bool on) {
    SetShown(_scene.editorRoot, on);
    SetShown(_scene.openEditorButton, !on);
    SetHistoryButtonsInteractable(on);
    _isEditorOpen = on;
}

void EditorViewController::OnInfoUpdated(const GameInfo&) {
    ShowHistoryButtons();
}

// Without a data controller both buttons are hidden.
void EditorViewController::ShowHistoryButtons() {
    const EditorDataController* data = EditorDataController::Instance();
    if (engine::ui::Button* undo = _scene.undoButton.Get())
        undo->gameObject().SetActive(data && data->CanUndo());
    if (engine::ui::Button* redo = _scene.redoButton.Get())
        redo->gameObject().SetActive(data && data->CanRedo());
}

// Separate from showing: with the editor off, a button can be visible for a record with history
// and still not react.
void EditorViewController::SetHistoryButtonsInteractable(bool interactable) {
    if (engine::ui::Button* undo = _scene.undoButton.Get()) undo->SetInteractable(interactable);
    if (engine::ui::Button* redo = _scene.redoButton.Get()) redo->SetInteractable(interactable);
}

bool EditorViewController::HasActiveView() const {
    // A closed view stays remembered as the active one, so its own IsActive has to be asked too.
    const IView* view = ActiveView();
    return view && view->IsActive();
}

void EditorViewController::ToggleEditor(bool activate) {
    SetShown(_scene.openEditorButton, activate);
}

void EditorViewController::CloseActiveView(IView* replacement) {
    IView* active = ActiveView();
    if (active && active != replacement) active->Close();
}

// When the wanted view is missing, the one before is closed all the same and stays remembered.
// When the wanted view is already active, it is not closed but opened again with the new model. It
// becomes the active view only after open returns, so code run by open still sees the previous
// one.
template <typename View, typename Opening>
void EditorViewController::OpenView(const engine::ObjectRef<View>& view, Opening open) {
    View* shown = view.Get();
    CloseActiveView(shown);
    if (!shown) return;
    open(*shown);
    _activeView = shown;
    _activeComponent = shown;
}

void EditorViewController::OpenBallEditor(BallEditorViewModel model) {
    // The model can be captured by reference and moved because OpenView calls the lambda at once,
    // and at most one time.
    OpenView(_scene.ballEditor, [&](BallEditorView& view) { view.OpenWithState(std::move(model)); });
}

void EditorViewController::OpenQuestEditor(QuestEditorViewModel model) {
    OpenView(_scene.questEditor, [&](QuestEditorView& view) { view.OpenWithModel(std::move(model)); });
}

void EditorViewController::OpenLevelEditor() {
    OpenView(_scene.levelEditor, [](LevelEditorView& view) { view.Open(); });
}

void EditorViewController::OpenLevelSelector(LevelSelectorViewModel model) {
    OpenView(_scene.levelSelectorView,
             [&](LevelSelectorView& view) { view.OpenWithModel(std::move(model)); });
}

void EditorViewController::ShowPrompt(PromptViewModel model) {
    OpenView(_scene.prompt, [&](PromptView& view) { view.OpenWithModel(std::move(model)); });
}

void EditorViewController::OpenImporter() {
    OpenView(_scene.importer, [](ImportLevelView& view) { view.Open(); });
}

void EditorViewController::OpenExporter() {
    OpenView(_scene.exporter, [](ExportLevelView& view) { view.Open(); });
}

void EditorViewController::ToggleOptionsMenu(bool show) {
    ContextMenuView* menu = _scene.optionsMenu.Get();
    if (!menu) return;
    if (!show) {
        // Closes the menu directly: CloseActiveView could hit another view that has become active
        // since.
        menu->Close();
        return;
    }
    OpenView(_scene.optionsMenu,
             [this](ContextMenuView& view) { view.OpenWithOptions(OptionsMenu::Entries(*this)); });
}

// Nothing is refreshed here: the data controller raises InfoUpdated, and the buttons follow from
// that.
void EditorViewController::Undo() {
    if (EditorDataController* data = EditorDataController::Instance()) data->Undo();
}

void EditorViewController::Redo() {
    if (EditorDataController* data = EditorDataController::Instance()) data->Redo();
}

void EditorViewController::LockEditor() {
    SetShown(_scene.fullScreenBlocker, true);
}

void EditorViewController::UnlockEditor() {
    SetShown(_scene.fullScreenBlocker, false);
}

// Without a blocker in the scene the editor never counts as locked.
bool EditorViewController::IsLocked() const {
    const engine::GameObject* blocker = _scene.fullScreenBlocker.Get();
    return blocker && blocker->ActiveSelf();
}
