/*
 * Shows one page by hiding every page first, and marks one button by deactivating all of them
 * first. Start sets the opening state. OpenPage and AnimateButton don't call each other, so a full
 * tab change takes both.
 */
#include "economy/skins/SkinShopTabControl.h"

#include "engine/GameObject.h"

void SkinShopTabControl::Start() {
    for (const engine::ObjectRef<engine::GameObject>& page : _containerList)
        if (page) page->SetActive(false);
    // The lower bound is tested before the cast to an unsigned index; -1 or an index past the last
    // page leaves every page hidden.
    if (_defaultTabIndex >= 0 && _defaultTabIndex < static_cast<int>(_containerList.size()))
        if (engine::GameObject* page = _containerList[static_cast<std::size_t>(_defaultTabIndex)].Get())
            page->SetActive(true);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        if (i == 0)
            _buttons[i]->ActivateButton();
        else
            _buttons[i]->DeactivateButton();
    }
}

void SkinShopTabControl::OpenPage(engine::GameObject& page) {
    for (const engine::ObjectRef<engine::GameObject>& other : _containerList)
        if (other) other->SetActive(false);
    page.SetActive(true);
}

void SkinShopTabControl::AnimateButton(SkinShopTabButtonElement& pressed) {
    for (const engine::ObjectRef<SkinShopTabButtonElement>& button : _buttons)
        if (button) button->DeactivateButton();
    pressed.ActivateButton();
}
