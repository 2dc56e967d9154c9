/*
 * Ties the click of an engine button to a prompt action, followed by closing the prompt.
 */
#include "editor/PromptButton.h"

#include "editor/PromptView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void PromptButton::SetText(engine::ui::Text* text) {
    _text = text;
}

void PromptButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        _clicked = engine::Subscription(button->OnClick, [this] { OnClick(); });
}

void PromptButton::Set(PromptView& view, ButtonModel model) {
    _view = &view;
    _model = std::move(model);
    // Read from the member, because the parameter has been moved from.
    if (engine::ui::Text* text = _text.Get()) text->SetText(_model.Text);
}

void PromptButton::OnClick() {
    // The prompt's close destroys this button: what runs after it must not need it.
    engine::ObjectRef<PromptView> view = _view;
    // An empty callback is skipped, so such a button only closes the prompt.
    if (_model.Callback) _model.Callback();
    if (PromptView* prompt = view.Get()) prompt->Close();
}
