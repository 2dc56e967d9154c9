#pragma once

#include "editor/EditorView.h"
#include "editor/LevelSelectorViewModel.h"

// Lists the game's levels and hands the chosen one to its model's callback.
class LevelSelectorView : public EditorView {
public:
    // Keeps the model and opens when hidden.
    void OpenWithModel(LevelSelectorViewModel model);
    const LevelSelectorViewModel& Model() const { return _model; }

private:
    LevelSelectorViewModel _model;
};
