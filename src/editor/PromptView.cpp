/*
 * Fills a prompt with a message and one templated button per action, and empties it again on
 * close.
 */
#include "editor/PromptView.h"

#include "engine/ui/Text.h"

void PromptView::SetSceneValues(engine::ui::Text* messageBox, engine::GameObject* buttonContainer,
                                engine::ObjectTemplate buttonTemplate) {
    _messageBox = messageBox;
    _buttons.SetTemplate(buttonContainer, std::move(buttonTemplate));
}

void PromptView::OpenWithModel(PromptViewModel model) {
    // The old buttons go first, since Add only appends.
    Clear();
    if (engine::ui::Text* message = _messageBox.Get()) message->SetText(model.Message);
    // Add gives null without a container or a PromptButton in the template; that action then gets
    // no button.
    for (ButtonModel& buttonModel : model.ButtonActions)
        if (PromptButton* button = _buttons.Add()) button->Set(*this, std::move(buttonModel));
    if (!IsActive()) Open();
}

void PromptView::Clear() {
    _buttons.Clear();
}

void PromptView::Close() {
    gameObject().SetActive(false);
    Clear();
}
