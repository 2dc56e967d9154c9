/*
 * Joins a label and a click action to the button on the same object.
 */
#include "editor/ContextMenuButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void ContextMenuButton::SetText(engine::ui::Text* text) {
    _text = text;
}

void ContextMenuButton::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>())
        _clicked = engine::Subscription(button->OnClick, [this] { OnClick(); });
}

void ContextMenuButton::Start() {
    // Text is copied to the label once, so it must be assigned before Start runs.
    if (engine::ui::Text* text = _text.Get()) text->SetText(Text);
}

void ContextMenuButton::OnClick() {
    if (ClickAction) ClickAction();
}
