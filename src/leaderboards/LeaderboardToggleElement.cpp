/*
 * Restyles a toggle's background and text to match its on state, then raises Clicked. Start caches
 * the text's own colour, so ToggleClicked changes only its opacity.
 */
#include "leaderboards/LeaderboardToggleElement.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void LeaderboardToggleElement::SetSceneValues(engine::GameObject* activeBackground,
                                              engine::ui::Text* activeText, engine::ui::Toggle* toggle) {
    _activeBackGround = activeBackground;
    _activeText = activeText;
    _toggle = toggle;
}

void LeaderboardToggleElement::Start() {
    if (const engine::ui::Text* text = _activeText.Get()) _currentColorCache = text->GetColor();
}

void LeaderboardToggleElement::ToggleClicked() {
    engine::ui::Toggle* toggle = _toggle.Get();
    // Without a toggle there is no state to report, so Clicked is not raised either.
    if (!toggle) return;
    const bool on = toggle->IsOn();
    if (engine::GameObject* background = _activeBackGround.Get()) background->SetActive(on);
    // Off halves the opacity; red, green and blue stay as cached.
    _currentColorCache.a = on ? 1.0f : 0.5f;
    if (engine::ui::Text* text = _activeText.Get()) {
        text->SetColor(_currentColorCache);
        text->SetFontSize(on ? kOnFontSize : kOffFontSize);
    }
    Clicked.Raise(*this, on);
}
