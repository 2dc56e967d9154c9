#pragma once

#include <vector>

#include "editor/EditorView.h"
#include "editor/PromptButton.h"
#include "editor/PromptViewModel.h"
#include "editor/TemplateItems.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine::ui {
class Text;
}

// A message with any number of buttons; pressing one runs its action and closes the prompt.
class PromptView : public EditorView {
public:
    // Set with the scene: the template holds a PromptButton.
    void SetSceneValues(engine::ui::Text* messageBox, engine::GameObject* buttonContainer,
                        engine::ObjectTemplate buttonTemplate);

    // Refills the message and the buttons, then opens when hidden.
    void OpenWithModel(PromptViewModel model);
    // Destroys every button.
    void Clear();
    const std::vector<engine::ObjectRef<PromptButton>>& Buttons() const { return _buttons.Items(); }

    // Hides the prompt and empties it.
    void Close() override;

private:
    engine::ObjectRef<engine::ui::Text> _messageBox;
    TemplateItems<PromptButton> _buttons;
};
