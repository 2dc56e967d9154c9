#pragma once

#include "editor/EditorView.h"
#include "editor/QuestEditorViewModel.h"

// Edits one quest: its kind, its target and the amount required.
class QuestEditorView : public EditorView {
public:
    // Keeps the model and opens when hidden.
    void OpenWithModel(QuestEditorViewModel model);

private:
    QuestEditorViewModel _model;
};
