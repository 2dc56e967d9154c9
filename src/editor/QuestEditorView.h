#pragma once

#include <functional>
#include <vector>

#include "editor/EditorView.h"
#include "editor/QuestEditorViewModel.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/BallId.h"
#include "gameplay/BallModifier.h"
#include "gameplay/BallSpecialty.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
}  // namespace engine::ui
class BallDropdown;
class ModifierDropdown;
class SpecialTypeDropdown;

// Edits a copy of one quest: its kind, the target its kind counts (a ball kind, a modifier or a
// special ball) and the amount required.
class QuestEditorView : public EditorView {
public:
    // Set with the scene; the kind selector's options stand in QuestId order.
    struct SceneValues {
        engine::ObjectRef<engine::ui::Dropdown> questType;
        engine::ObjectRef<BallDropdown> ballDropdown;
        engine::ObjectRef<ModifierDropdown> modifierDropdown;
        engine::ObjectRef<SpecialTypeDropdown> specialTypeDropdown;
        engine::ObjectRef<engine::GameObject> ballDropdownContainer;
        engine::ObjectRef<engine::GameObject> modifierDropdownContainer;
        engine::ObjectRef<engine::GameObject> specialTypeDropdownContainer;
        engine::ObjectRef<engine::ui::InputField> requiredAmount;
        engine::ObjectRef<engine::ui::Button> okButton;
        engine::ObjectRef<engine::ui::Button> closeButton;
    };

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    // Edits a copy of the model's quest, its targets set to what the selectors can show, and opens
    // when hidden.
    void OpenWithModel(QuestEditorViewModel model);
    // Shows the one target selector the quest's kind counts, on the quest's target.
    void HandleQuestType();

    void OnQuestTypeChanged(int questType);
    void OnTargetBallChanged(BallId ballId);
    void OnTargetModifierChanged(BallModifier modifierId);
    void OnTargetBallSpecialityChanged(BallSpecialty ballSpecialtyId);
    void OnRequiredAmountChanged(const std::string& value);
    // Runs the edit action with the edited copy, then closes.
    void OnOkClicked();
    // Runs the cancel action, then closes.
    void OnCloseClicked();

    const QuestState& State() const { return _state; }

protected:
    void Awake() override;

private:
    SceneValues _scene;
    QuestState _state;
    std::function<void(const QuestState&)> _editCallback;
    std::function<void()> _cancelCallback;
    std::vector<engine::Subscription> _controls;
};
