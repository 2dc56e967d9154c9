#include "editor/LevelEditorView.h"

#include "editor/EditorDataController.h"
#include "editor/GeneralTab.h"
#include "editor/QuestListTab.h"
#include "editor/TabView.h"

void LevelEditorView::Open() {
    EditorView::Open();
    EditorDataController* data = EditorDataController::Instance();
    if (TabView* tabs = _scene.tabView.Get()) tabs->SelectTab(data ? data->CurrentTab() : std::string());
    if (GeneralTab* general = _scene.generalTab.Get()) general->Initialize();
    if (QuestListTab* quests = _scene.questsTab.Get()) quests->Initialize();
}

void LevelEditorView::Close() {
    // Closed again while hidden (the next view opened closes the last one), it has nothing new to tell.
    if (IsActive())
        if (EditorDataController* data = EditorDataController::Instance()) data->UpdateInfo();
    EditorView::Close();
}
