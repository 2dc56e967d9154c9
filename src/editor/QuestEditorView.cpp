#include "editor/QuestEditorView.h"

void QuestEditorView::OpenWithModel(QuestEditorViewModel model) {
    _model = std::move(model);
    if (!IsActive()) Open();
}
