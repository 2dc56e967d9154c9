#pragma once

#include "core/SingletonBehaviour.h"
#include "editor/BallEditorViewModel.h"
#include "editor/LevelSelectorViewModel.h"
#include "editor/PromptViewModel.h"
#include "editor/QuestEditorViewModel.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}
class BallEditorView;
class ContextMenuView;
class ExportLevelView;
class ImportLevelView;
class IView;
class LevelEditorView;
class LevelSelectorView;
class PromptView;
class QuestEditorView;
struct GameInfo;

// Switches the level editor on (enabled: its interface shows, undo and redo work) and off (disabled:
// only the open-editor button shows), keeps at most one editor view open, opens each view with its
// model and drives the undo and redo buttons.
class EditorViewController : public SingletonBehaviour<EditorViewController> {
public:
    // Set with the scene; the blocker may be absent.
    struct SceneValues {
        engine::ObjectRef<engine::GameObject> editorRoot;
        engine::ObjectRef<engine::GameObject> openEditorButton;
        engine::ObjectRef<ContextMenuView> optionsMenu;
        engine::ObjectRef<BallEditorView> ballEditor;
        engine::ObjectRef<ImportLevelView> importer;
        engine::ObjectRef<ExportLevelView> exporter;
        engine::ObjectRef<LevelEditorView> levelEditor;
        engine::ObjectRef<QuestEditorView> questEditor;
        engine::ObjectRef<LevelSelectorView> levelSelectorView;
        engine::ObjectRef<PromptView> prompt;
        engine::ObjectRef<engine::ui::Button> undoButton;
        engine::ObjectRef<engine::ui::Button> redoButton;
        engine::ObjectRef<engine::GameObject> fullScreenBlocker;
    };

    static inline engine::Event<> Enabled;
    static inline engine::Event<> Disabled;

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }

    bool isEditorOpen() const { return _isEditorOpen; }
    // The view opened last is still shown.
    bool HasActiveView() const;
    // Null when none was opened or it has gone.
    IView* ActiveView() const { return _activeComponent ? _activeView : nullptr; }

    // Shows or hides the open-editor button.
    void ToggleEditor(bool activate);

    // Closes the active view unless it is the replacement.
    void CloseActiveView(IView* replacement = nullptr);
    void OpenBallEditor(BallEditorViewModel model);
    void OpenQuestEditor(QuestEditorViewModel model);
    void OpenLevelEditor();
    void OpenLevelSelector(LevelSelectorViewModel model);
    void ShowPrompt(PromptViewModel model);
    void OpenImporter();
    void OpenExporter();
    // Shown: the menu's entries are filled anew and it becomes the active view, closing the one
    // before unless that is the menu. Hidden: the menu closes and the active view is kept.
    void ToggleOptionsMenu(bool show);

    void Undo();
    void Redo();
    // Shows or hides the full-screen blocker.
    void LockEditor();
    void UnlockEditor();
    // The blocker shows.
    bool IsLocked() const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInfoUpdated(const GameInfo& info);
    // Shows the undo and redo buttons as the record allows.
    void ShowHistoryButtons();
    void SetHistoryButtonsInteractable(bool interactable);
    void SetSwitchedOn(bool on);
    // Closes the active view unless it is this one, opens this one and makes it the active view.
    template <typename View, typename Opening>
    void OpenView(const engine::ObjectRef<View>& view, Opening open);

    SceneValues _scene;
    IView* _activeView = nullptr;
    // Keeps _activeView from reading a destroyed view.
    engine::ObjectRef<engine::Component> _activeComponent;
    bool _isEditorOpen = false;
    engine::Subscription _infoUpdated;
};
