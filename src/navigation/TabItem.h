/*
 * Holds the paired active and passive settings of a tab button and the means to apply them. The
 * public fields are plain data to be filled in from outside; ChangeState reads them at each call,
 * so a changed value shows from the next call on. The toggle and layout element are found on the
 * object itself in Awake.
 */
#pragma once

#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Image;
class LayoutElement;
class Text;
class Toggle;
}  // namespace engine::ui

// A tab button: how it looks while its tab is active and while it is passive.
class TabItem : public engine::Component {
public:
    // Chooses which pair of fields an image uses: the colours for ColorTint, the sprites for
    // SpriteSwap.
    enum class TransitionOptions { ColorTint = 0, SpriteSwap = 1 };

    std::shared_ptr<const engine::Sprite> ActiveTabBG;
    std::shared_ptr<const engine::Sprite> PassiveTabBG;
    engine::Color ActiveTabBGColor{1, 1, 1, 1};
    engine::Color PassiveTabBGColor{1, 1, 1, 1};
    std::shared_ptr<const engine::Sprite> ActiveTabIcon;
    std::shared_ptr<const engine::Sprite> PassiveTabIcon;
    engine::Color ActiveTabIconColor{1, 1, 1, 1};
    engine::Color PassiveTabIconColor{1, 1, 1, 1};
    // Used as minimum layout sizes, and only while HasChangeTabSize is set.
    float ActiveWidth = 0;
    float ActiveHeight = 0;
    float PassiveWidth = 0;
    float PassiveHeight = 0;
    // Applied only while HasTabText is set; set both sizes along with that flag, since they start
    // at 0.
    int ActiveFontSize = 0;
    engine::Color ActiveFontColor{1, 1, 1, 1};
    int PassiveFontSize = 0;
    engine::Color PassiveFontColor{1, 1, 1, 1};
    engine::ui::Image* BackgroundImage = nullptr;
    engine::ui::Image* TabIconImage = nullptr;
    engine::ui::Text* TabText = nullptr;
    // All off by default, in which case ChangeState touches nothing but the toggle.
    bool HasTabBGImage = false;
    bool HasTabIconImage = false;
    bool HasTabText = false;
    bool HasChangeTabSize = false;
    TransitionOptions BackgroundOptions = TransitionOptions::ColorTint;
    TransitionOptions IconOptions = TransitionOptions::ColorTint;

    // Null before Awake or without a Toggle component; TabControl::Initialize reads it right after
    // creating the tab.
    engine::ui::Toggle* Toggle() const { return _toggle; }

    // The active tab cannot be pressed again.
    void ChangeState(bool isActive);

protected:
    void Awake() override;

private:
    void ToggleBackground(bool isActive);
    void ToggleIcon(bool isActive);
    void ToggleText(bool isActive);
    void ToggleLayout(bool isActive);
    // Static, since all it needs comes in as arguments; a null image is ignored.
    static void ToggleImage(engine::ui::Image* image, TransitionOptions options, bool isActive,
                            const std::shared_ptr<const engine::Sprite>& activeSprite,
                            const std::shared_ptr<const engine::Sprite>& passiveSprite,
                            engine::Color activeColor, engine::Color passiveColor);

    engine::ui::Toggle* _toggle = nullptr;
    engine::ui::LayoutElement* _layoutElement = nullptr;
};
