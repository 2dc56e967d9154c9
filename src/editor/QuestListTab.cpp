/*
 * Lists the quests of the edited level and offers to add one or delete them all. UpdateView copies
 * the quests from the data controller and refills the item views from that copy, on Initialize and
 * whenever InfoUpdated is raised. Adding and deleting change the data controller, not the tab's
 * copy.
 */
#include "editor/QuestListTab.h"

#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/QuestListActions.h"
#include "engine/ui/Button.h"

void QuestListTab::SetSceneValues(SceneValues values) {
    _scene = std::move(values);
    _views.SetTemplate(_scene.contentRoot.Get(), _scene.itemTemplate);
}

void QuestListTab::Awake() {
    // The level info passed along is ignored, as UpdateView reads the data controller itself.
    _subscriptions.emplace_back(EditorDataController::InfoUpdated, [this](const GameInfo&) { UpdateView(); });
    if (engine::ui::Button* add = _scene.addButton.Get())
        _subscriptions.emplace_back(add->OnClick, [this] { AddNewQuest(); });
    if (engine::ui::Button* deleteAll = _scene.deleteAllButton.Get())
        _subscriptions.emplace_back(deleteAll->OnClick, [this] { DeleteAllQuests(); });
}

bool QuestListTab::CanAdd() const {
    const EditorDataController* data = EditorDataController::Instance();
    // Without a data controller nothing may be changed; editing and deleting follow the same
    // answer.
    return data && !data->IsPlaying();
}

void QuestListTab::UpdateView() {
    const EditorDataController* data = EditorDataController::Instance();
    // An empty list makes Refill destroy the items that are there.
    _questStates = data ? data->Quests() : std::vector<QuestState>{};
    if (engine::ui::Button* add = _scene.addButton.Get()) add->SetInteractable(CanAdd());
    if (engine::ui::Button* deleteAll = _scene.deleteAllButton.Get()) deleteAll->SetInteractable(CanDelete());
    // Three quests give items 0, 1 and 2. Edits and deletions find their quest by this index, so
    // the copy must keep the data controller's order.
    _views.Refill(_questStates.size(), [this](QuestListItemView& item, std::size_t index) {
        item.Set({static_cast<int>(index), _questStates[index], CanAdd(), CanEdit(), CanDelete()});
    });
}

void QuestListTab::AddNewQuest() {
    EditorViewController* editor = EditorViewController::Instance();
    if (!editor) return;
    editor->OpenQuestEditor({QuestState{},
                             [](const QuestState& quest) {
                                 // The position is worked out on saving: with three quests stored
                                 // by then, the new one goes in at 3, after the last.
                                 if (EditorDataController* data = EditorDataController::Instance())
                                     data->AddQuest(static_cast<int>(data->Quests().size()), quest);
                                 QuestListActions::ReopenLevelEditor();
                             },
                             &QuestListActions::ReopenLevelEditor});
}

void QuestListTab::DeleteAllQuests() {
    QuestListActions::AskToDelete("You gonna delete eveything?!",
                                  [](EditorDataController& data) { data.DeleteAllQuests(); });
}
