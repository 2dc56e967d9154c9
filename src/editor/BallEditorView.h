#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editor/BallEditorViewModel.h"
#include "editor/EditorView.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/BallId.h"
#include "gameplay/BallIdDefinition.h"
#include "gameplay/BallModifier.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
class BallDropdown;
class BallIdDefinitionDropdown;
class BallPreviewBehaviour;

// Edits one ball: its kind, how the kind is chosen, ice and lock, with a live preview.
class BallEditorView : public EditorView {
public:
    // Set with the scene; the kind selector's options stand in BallId order from Empty.
    struct SceneValues {
        engine::ObjectRef<BallPreviewBehaviour> preview;
        engine::ObjectRef<engine::GameObject> ballTypeContainer;
        engine::ObjectRef<engine::GameObject> modifiersContainer;
        engine::ObjectRef<BallDropdown> ballTypeDropdown;
        engine::ObjectRef<BallIdDefinitionDropdown> ballIdDefinitionDropdown;
        engine::ObjectRef<engine::ui::Toggle> locked;
        engine::ObjectRef<engine::ui::Toggle> iced;
        engine::ObjectRef<engine::ui::Button> saveButton;
        engine::ObjectRef<engine::ui::Button> cancelButton;
    };

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    // Takes the model over, fills the controls and opens when hidden.
    void OpenWithState(BallEditorViewModel model);
    void InitializeState();
    // Also shows the preview, refreshed.
    void Open() override;
    // Also hides the preview.
    void Close() override;

    void OnBallTypeChanged(BallId kind);
    void OnBallIdDefinitionChanged(BallIdDefinition definition);
    void ToggledIcedModifier(bool on);
    void ToggledLockedModifier(bool on);
    // Off removes every modifier of that kind; on adds one when the ball has none of it.
    void Toggled(BallModifier id, bool on);
    // Runs the save action with the edited ball, lets the model go and closes.
    void Save();
    // Runs the cancel action, lets the model go and closes.
    void Cancel();

    // The ball being edited; empty when no model is open.
    const std::optional<BallState>& State() const { return _state; }

protected:
    void Awake() override;

private:
    void RefreshPreview();
    void Release();

    SceneValues _scene;
    std::optional<BallState> _state;
    std::function<void(const BallState&)> _editCallback;
    std::function<void()> _cancelCallback;
    std::vector<engine::Subscription> _controls;
};
