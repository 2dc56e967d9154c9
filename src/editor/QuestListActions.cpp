/*
 * Gives the quest list's buttons a shared way back to the level editor and a prompt that stands
 * before a deletion.
 */
#include "editor/QuestListActions.h"

#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"

void QuestListActions::ReopenLevelEditor() {
    if (EditorViewController* editor = EditorViewController::Instance()) editor->OpenLevelEditor();
}

void QuestListActions::AskToDelete(const std::string& message,
                                   std::function<void(EditorDataController&)> deletion) {
    EditorViewController* editor = EditorViewController::Instance();
    // Without a view controller nothing is asked and nothing is deleted.
    if (!editor) return;
    editor->ShowPrompt({message,
                        {{"Delete!",
                          [deletion = std::move(deletion)] {
                              // Found when the button is pressed, not when the prompt opens.
                              if (EditorDataController* data = EditorDataController::Instance())
                                  deletion(*data);
                              // Comes after the deletion, and also when there was no data
                              // controller to delete from.
                              ReopenLevelEditor();
                          }},
                         {"What? No!", &ReopenLevelEditor}}});
}
