#include "editor/LevelSelectorView.h"

void LevelSelectorView::OpenWithModel(LevelSelectorViewModel model) {
    _model = std::move(model);
    if (!IsActive()) Open();
}
