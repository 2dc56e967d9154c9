/*
 * Builds a row along the bottom of the in-game panel with one button each for undo, bomb and
 * rainbow. A shared template makes the background, picture, name and corner badges, then adds the
 * element class that holds the button's rules and gives it pointers to those views. Clicks go from
 * the button through a guarded handler to that element. The returned references point to
 * components owned by their scene objects, so they are valid only while the row exists.
 */
#include "gameplay/powerups/PowerUpContent.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "ads/BannerReserve.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/BallArt.h"
#include "gameplay/IconArt.h"
#include "gameplay/PopOneElement.h"
#include "gameplay/RainbowBallElement.h"
#include "gameplay/UndoElement.h"

namespace {

constexpr glm::vec2 kButtonSize{170.0f, 170.0f};
constexpr glm::vec2 kBadgeSize{70.0f, 70.0f};
// Distance between button centres; with 170-wide buttons it leaves a gap of 60.
constexpr float kSpacing = 230.0f;
constexpr float kBottomOffset = 150.0f;
constexpr engine::Color kButtonColor{0.2f, 0.23f, 0.36f, 1.0f};
constexpr engine::Color kBadgeColor{0.85f, 0.27f, 0.27f, 1.0f};
constexpr engine::Color kAdColor{0.95f, 0.6f, 0.1f, 1.0f};

struct Look {
    const char* name;
    const char* description;
    ShopItemType item;
    std::shared_ptr<const engine::Sprite> picture;
};

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                          glm::vec2 size) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                        glm::vec2 size, float fontSize) {
    engine::ui::Text& text = Child(parent, name, position, size).AddComponent<engine::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetRaycastTarget(false);
    return text;
}

template <typename Element>
Element& BuildButton(engine::GameObject& row, float x, const Look& look) {
    engine::GameObject& object = Child(row, std::string(look.name) + " Button", {x, 0.0f}, kButtonSize);
    object.AddComponent<engine::ui::Image>().SetColor(kButtonColor);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();

    // Child images and labels ignore raycasts, so a press on the picture or a badge still reaches
    // the button's own background.
    engine::ui::Image& picture =
        Child(object, "Picture", {0.0f, 15.0f}, {100.0f, 100.0f}).AddComponent<engine::ui::Image>();
    picture.SetSprite(look.picture);
    picture.SetRaycastTarget(false);
    Label(object, "Name", {0.0f, -60.0f}, {170.0f, 40.0f}, 26).SetText(look.name);

    // Offset from the button's centre: 170 / 2 - 10 = 75 on both axes, so the badge is centred 10
    // units inside the top right corner and sticks out past the edge.
    const glm::vec2 corner{kButtonSize.x / 2.0f - 10.0f, kButtonSize.y / 2.0f - 10.0f};
    engine::ui::Image& badge = Child(object, "Badge", corner, kBadgeSize).AddComponent<engine::ui::Image>();
    badge.SetColor(kBadgeColor);
    badge.SetRaycastTarget(false);
    // Gets no text here because the element writes it. The count and the ad badge share one
    // corner, and the element's ToggleAdImage decides which of them is visible.
    engine::ui::Text& count = Label(object, "Count", corner, kBadgeSize, 34);
    engine::ui::Image& adBadge = Child(object, "Ad", corner, kBadgeSize).AddComponent<engine::ui::Image>();
    adBadge.SetColor(kAdColor);
    adBadge.SetRaycastTarget(false);
    Label(adBadge.gameObject(), "Video", {0.0f, 0.0f}, kBadgeSize, 26).SetText("AD");
    // Hidden at first, so the ad badge doesn't cover the count before the element has worked out
    // its state.
    adBadge.gameObject().SetActive(false);

    Element& element = object.AddComponent<Element>();
    element.rewardedButton = &button;
    element.adImage = &adBadge;
    element.remainingCount = &count;
    // The trigger's name is made from the label, such as "UndoPowerUp", so renaming a button in
    // its Look changes this name as well.
    element.rewardedTrigger = std::make_unique<RewardedAdTrigger>(std::string(look.name) + "PowerUp");
    // The zeros are placeholders for amount and price: Sale() puts the current offer into its
    // copy.
    element.SetBuyParams({look.name, 0, look.picture, look.description, 0, look.item});
    // The handler keeps a checked reference, so a click that comes after the element is gone does
    // nothing.
    engine::ObjectRef<Element> self(&element);
    button.OnClick.Add([self] {
        if (Element* clicked = self.Get()) clicked->OnClick();
    });
    return element;
}

std::shared_ptr<const engine::Sprite> Picture(const char* name, std::shared_ptr<engine::Image> image) {
    return engine::Sprite::FromImage(name, std::move(image));
}

}  // namespace

PowerUpContent::Buttons PowerUpContent::Build(engine::GameObject& inGamePanel) {
    const Look undo{"Undo", "Takes the last throw back", ShopItemType::Undo,
                    Picture("UndoPowerUp", IconArt::Undo())};
    const Look bomb{"Bomb", "Swaps the centre ball for a bomb", ShopItemType::PopOne,
                    Picture("BombPowerUp", BallArt::SpecialBall(BallSpecialty::Bomb))};
    const Look rainbow{"Rainbow", "Swaps the centre ball for a rainbow ball", ShopItemType::RainbowBall,
                       Picture("RainbowPowerUp", BallArt::SpecialBall(BallSpecialty::Rainbow))};
    engine::GameObject& row = Child(inGamePanel, "Power-Ups", {0.0f, kBottomOffset}, {0.0f, kButtonSize.y});
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(row);
    // Anchored to both bottom corners, so the width of 0 given above means exactly the panel's
    // width, while the height stays 170. The position is set again so that the 150 applies to the
    // new anchors.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, kBottomOffset});
    row.AddComponent<BannerReserve>();
    // Braces evaluate from left to right, so the buttons are created in this order, at x -230, 0
    // and 230.
    return {BuildButton<UndoElement>(row, -kSpacing, undo), BuildButton<PopOneElement>(row, 0.0f, bomb),
            BuildButton<RainbowBallElement>(row, kSpacing, rainbow)};
}
