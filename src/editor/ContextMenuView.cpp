/*
 * Rebuilds the menu from a list of options, moving each option's text and action into a button
 * made from the template.
 */
#include "editor/ContextMenuView.h"

void ContextMenuView::SetSceneValues(engine::GameObject* contentRoot, engine::ObjectTemplate buttonTemplate) {
    _buttons.SetTemplate(contentRoot, std::move(buttonTemplate));
}

void ContextMenuView::OpenWithOptions(std::vector<Option> options) {
    _buttons.Clear();
    for (Option& option : options) {
        ContextMenuButton* button = _buttons.Add();
        // An option for which no button could be made is skipped, so there can be fewer buttons
        // than options.
        if (!button) continue;
        button->Text = std::move(option.Text);
        button->ClickAction = std::move(option.ClickAction);
    }
    if (!IsActive()) Open();
}
