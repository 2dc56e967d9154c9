/*
 * Switches a tab button between its active and passive look. ChangeState is the entry point: it
 * sets whether the toggle can be pressed, then updates the background, icon, text and size, each
 * behind its own Has flag. Background and icon share ToggleImage, which works on whichever image
 * and pair of looks it is given.
 */
#include "navigation/TabItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void TabItem::Awake() {
    // Looked up once; either stays null if the object lacks the component, and later uses check
    // for that.
    _toggle = GetComponent<engine::ui::Toggle>();
    _layoutElement = GetComponent<engine::ui::LayoutElement>();
}

void TabItem::ChangeState(bool isActive) {
    if (_toggle) _toggle->SetInteractable(!isActive);
    if (HasTabBGImage) ToggleBackground(isActive);
    if (HasTabIconImage) ToggleIcon(isActive);
    if (HasTabText) ToggleText(isActive);
    if (HasChangeTabSize) ToggleLayout(isActive);
}

void TabItem::ToggleBackground(bool isActive) {
    ToggleImage(BackgroundImage, BackgroundOptions, isActive, ActiveTabBG, PassiveTabBG, ActiveTabBGColor,
                PassiveTabBGColor);
}

void TabItem::ToggleIcon(bool isActive) {
    ToggleImage(TabIconImage, IconOptions, isActive, ActiveTabIcon, PassiveTabIcon, ActiveTabIconColor,
                PassiveTabIconColor);
}

void TabItem::ToggleText(bool isActive) {
    if (!TabText) return;
    TabText->SetFontSize(static_cast<float>(isActive ? ActiveFontSize : PassiveFontSize));
    TabText->SetColor(isActive ? ActiveFontColor : PassiveFontColor);
}

void TabItem::ToggleLayout(bool isActive) {
    if (!_layoutElement) return;
    // Only minimum sizes are set, so the final size is still up to the layout.
    _layoutElement->SetMinWidth(isActive ? ActiveWidth : PassiveWidth);
    _layoutElement->SetMinHeight(isActive ? ActiveHeight : PassiveHeight);
}

void TabItem::ToggleImage(engine::ui::Image* image, TransitionOptions options, bool isActive,
                          const std::shared_ptr<const engine::Sprite>& activeSprite,
                          const std::shared_ptr<const engine::Sprite>& passiveSprite,
                          engine::Color activeColor, engine::Color passiveColor) {
    if (!image) return;
    // Just one property changes per mode: a sprite swap leaves the colour as it was, and a tint
    // leaves the sprite.
    switch (options) {
        case TransitionOptions::SpriteSwap:
            image->SetSprite(isActive ? activeSprite : passiveSprite);
            break;
        case TransitionOptions::ColorTint:
            image->SetColor(isActive ? activeColor : passiveColor);
            break;
    }
}
