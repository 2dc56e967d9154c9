/*
 * Shows a model's name and runs its action on a click; Select reads the current model, so Set
 * needs no new subscription.
 */
#include "editor/LevelSelectorItemView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void LevelSelectorItemView::SetText(engine::ui::Text* name) {
    _name = name;
}

void LevelSelectorItemView::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        _clicked = engine::Subscription(button->OnClick, [this] { Select(); });
}

void LevelSelectorItemView::Set(LevelSelectorItemViewModel model) {
    _model = std::move(model);
    if (engine::ui::Text* name = _name.Get()) name->SetText(_model.Name);
}

void LevelSelectorItemView::Select() {
    // Calling an empty std::function throws, so it is tested first.
    if (_model.Selected) _model.Selected();
}
