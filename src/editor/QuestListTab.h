#pragma once

#include <vector>

#include "editor/QuestListItemView.h"
#include "editor/TemplateItems.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "gameplay/QuestState.h"

namespace engine::ui {
class Button;
}

// The level editor's quest tab: one item per quest of the edited level, an add button and a
// delete-all button; quests change only while the level has no play history.
class QuestListTab : public engine::Component {
public:
    struct SceneValues {
        engine::ObjectRef<engine::GameObject> contentRoot;
        // Holds a QuestListItemView.
        engine::ObjectTemplate itemTemplate;
        engine::ObjectRef<engine::ui::Button> addButton;
        engine::ObjectRef<engine::ui::Button> deleteAllButton;
    };

    // Set with the scene.
    void SetSceneValues(SceneValues values);

    // The edited level has no play history.
    bool CanAdd() const;
    bool CanEdit() const { return CanAdd(); }
    bool CanDelete() const { return CanAdd(); }

    void Initialize() { UpdateView(); }
    // One item per quest of the edited level, the items there are refilled in place.
    void UpdateView();
    // Opens the quest editor on a new quest; saving appends it to the level's quests.
    void AddNewQuest();
    // Asks first, then deletes every quest.
    void DeleteAllQuests();
    // Destroys every item.
    void Clear() { _views.Clear(); }

    const std::vector<engine::ObjectRef<QuestListItemView>>& Items() const { return _views.Items(); }

protected:
    void Awake() override;

private:
    SceneValues _scene;
    TemplateItems<QuestListItemView> _views;
    std::vector<QuestState> _questStates;
    std::vector<engine::Subscription> _subscriptions;
};
