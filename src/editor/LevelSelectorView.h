#pragma once

#include <vector>

#include "editor/EditorView.h"
#include "editor/LevelSelectorItemView.h"
#include "editor/LevelSelectorViewModel.h"
#include "editor/TemplateItems.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"

// Lists the game's levels and hands the chosen one to its model's callback.
class LevelSelectorView : public EditorView {
public:
    // Set with the scene: the template holds a LevelSelectorItemView.
    void SetSceneValues(engine::GameObject* contentRoot, engine::ObjectTemplate itemTemplate);

    // Keeps the model, lists its levels and opens when hidden.
    void OpenWithModel(LevelSelectorViewModel model);
    // One item per level, named by its place in the list from "Level 0"; the items there are
    // refilled in place.
    void UpdateView();
    const LevelSelectorViewModel& Model() const { return _model; }
    const std::vector<engine::ObjectRef<LevelSelectorItemView>>& Items() const { return _views.Items(); }

private:
    LevelSelectorViewModel _model;
    TemplateItems<LevelSelectorItemView> _views;
};
