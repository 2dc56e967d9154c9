/*
 * Puts a message on screen and leaves a routine to take it down after its time.
 */
#include "editor/ToastView.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void ToastView::SetText(engine::ui::Text* text) {
    _text = text;
}

void ToastView::Show(const std::string& message, float duration) {
    if (engine::ui::Text* text = _text.Get()) text->SetText(message);
    // Must come before StartRoutine, which starts nothing on an inactive object.
    gameObject().SetActive(true);
    StartRoutine(HideAfter(duration));
}

engine::Routine ToastView::HideAfter(float duration) {
    co_yield engine::WaitForSeconds{duration};
    gameObject().SetActive(false);
    Shown.Raise();
}
