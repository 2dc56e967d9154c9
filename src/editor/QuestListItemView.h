#pragma once

#include <vector>

#include "editor/QuestListItemViewModel.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// One quest of the quest list: its kind, the amount it requires with its target, and edit and delete
// buttons shown when the list allows them.
class QuestListItemView : public engine::Component {
public:
    struct SceneValues {
        engine::ObjectRef<engine::ui::Text> nameView;
        engine::ObjectRef<engine::ui::Text> requiredAmountView;
        engine::ObjectRef<engine::ui::Button> editButton;
        engine::ObjectRef<engine::ui::Button> deleteButton;
    };

    // Set with the scene.
    void SetSceneValues(SceneValues values);
    const SceneValues& Controls() const { return _scene; }

    // Keeps the model with a copy of its quest and shows it.
    void Set(QuestListItemViewModel model);
    const QuestListItemViewModel& Model() const { return _model; }

    // Opens the quest editor on the item's copy; saving replaces the level's quest at the item's index.
    void OnEditButtonClicked();
    // Asks first, then deletes the level's quest at the item's index.
    void OnRemoveButtonClicked();

private:
    SceneValues _scene;
    QuestListItemViewModel _model;
    std::vector<engine::Subscription> _buttons;
};
