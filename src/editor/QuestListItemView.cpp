/*
 * Shows one quest as text and lets its buttons edit or delete it. Set keeps a model with the quest
 * and its index, and the button handlers work from that model. The callbacks they hand on hold the
 * index by value and look up the data controller when they run, so they do not need this item to
 * exist any more.
 */
#include "editor/QuestListItemView.h"

#include <fmt/format.h>

#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "editor/QuestListActions.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/BallNames.h"

namespace {

// The amount with the target its kind counts; empty for a kind the list does not know.
std::string RequiredText(const QuestState& quest) {
    // With Required at 20 the first case gives "Req: 20"; the others add the name of their own
    // target in brackets and ignore the other two targets.
    switch (quest.QuestId) {
        case QuestId::MergeBalls:
            return fmt::format("Req: {}", quest.Required);
        case QuestId::MergeBallsOfType:
            // The catalogue's ball data carries the kind's name.
            return fmt::format("Req: {} ({})", quest.Required, BallNames::Name(quest.TargetBallId));
        case QuestId::MergeBallWithModifier:
            return fmt::format("Req: {} ({})", quest.Required, BallNames::Name(quest.TargetModifierId));
        case QuestId::DestroySpecial:
            return fmt::format("Req: {} ({})", quest.Required, BallNames::Name(quest.TargetSpecialBallId));
    }
    // Reached by a value outside the four kinds; Set takes the empty text as the sign to leave
    // both labels as they are.
    return {};
}

void SetShown(const engine::ObjectRef<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* found = button.Get()) found->gameObject().SetActive(shown);
}

}  // namespace

void QuestListItemView::SetSceneValues(SceneValues values) {
    _scene = std::move(values);
    // Drops the subscriptions to the previous buttons, so that setting the scene again does not
    // make one click run twice.
    _buttons.clear();
    if (engine::ui::Button* edit = _scene.editButton.Get())
        _buttons.emplace_back(edit->OnClick, [this] { OnEditButtonClicked(); });
    if (engine::ui::Button* remove = _scene.deleteButton.Get())
        _buttons.emplace_back(remove->OnClick, [this] { OnRemoveButtonClicked(); });
}

void QuestListItemView::Set(QuestListItemViewModel model) {
    _model = std::move(model);
    // Taken from _model, since the parameter has been moved from.
    const std::string required = RequiredText(_model.State);
    if (!required.empty()) {
        if (engine::ui::Text* name = _scene.nameView.Get())
            name->SetText(std::string(BallNames::Name(_model.State.QuestId)));
        if (engine::ui::Text* amount = _scene.requiredAmountView.Get()) amount->SetText(required);
    }
    SetShown(_scene.editButton, _model.CanEdit);
    SetShown(_scene.deleteButton, _model.CanDelete);
}

void QuestListItemView::OnEditButtonClicked() {
    EditorViewController* editor = EditorViewController::Instance();
    if (!editor) return;
    // Copied out of the model because the list may refill or destroy this item before the quest is
    // saved.
    const int index = _model.Index;
    editor->OpenQuestEditor({_model.State,
                             [index](const QuestState& quest) {
                                 // Without a data controller the edit is dropped, but the level
                                 // editor still reopens.
                                 if (EditorDataController* data = EditorDataController::Instance())
                                     data->SetQuest(index, quest);
                                 QuestListActions::ReopenLevelEditor();
                             },
                             &QuestListActions::ReopenLevelEditor});
}

void QuestListItemView::OnRemoveButtonClicked() {
    const int index = _model.Index;
    QuestListActions::AskToDelete("You sure you want to delete this?!",
                                  [index](EditorDataController& data) { data.DeleteQuest(index); });
}
