/*
 * Creates interface objects under a given parent, building the larger widgets from the smaller
 * ones: Box and FullScreen make the rectangle, Fill and Written put a component on it, and Card
 * and TextButton combine them. The returned references point to objects held by the scene, so
 * callers keep them for wiring and don't delete them. Later children lie over earlier ones, which
 * is why backgrounds are filled before labels and buttons are added.
 */
#include "app/ScreenWidgets.h"

#include <algorithm>

#include "ads/GameRewardedAdTriggerHandler.h"
#include "ads/RewardedAdTrigger.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/Text.h"

engine::GameObject& ScreenWidgets::Box(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                       glm::vec2 size) {
    // Creating the object in the parent's own scene keeps both in one hierarchy, whichever scene
    // that is.
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return object;
}

engine::GameObject& ScreenWidgets::FullScreen(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.GetScene().CreateObject(name, &parent.transform());
    engine::ui::RectTransform::Ensure(object).Stretch();
    return object;
}

// Fills nothing by itself: it has no image until the caller adds one, so alone it neither shades
// nor blocks.
engine::GameObject& ScreenWidgets::Backdrop(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = FullScreen(parent, name);
    object.AddComponent<engine::ui::ScreenCover>();
    return object;
}

engine::ui::Image& ScreenWidgets::Fill(engine::GameObject& object, engine::Color color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::ui::Image& ScreenWidgets::Icon(engine::GameObject& parent, const std::string& name,
                                       std::shared_ptr<const engine::Sprite> sprite, glm::vec2 center,
                                       glm::vec2 size) {
    engine::ui::Image& image = Box(parent, name, center, size).AddComponent<engine::ui::Image>();
    image.SetSprite(std::move(sprite));
    image.SetRaycastTarget(false);
    return image;
}

// Wraps the picture in a sprite named after the object, then leaves the rest to the overload
// above.
engine::ui::Image& ScreenWidgets::Icon(engine::GameObject& parent, const std::string& name,
                                       std::shared_ptr<const engine::Image> picture, glm::vec2 center,
                                       glm::vec2 size) {
    return Icon(parent, name, engine::Sprite::FromImage(name, std::move(picture)), center, size);
}

// The text goes on a child named "Label", not on the parent, so a parent that already has an image
// keeps it, and code looking for the text must search the children.
engine::ui::Text& ScreenWidgets::Label(engine::GameObject& parent, const std::string& content, float size) {
    return Written(FullScreen(parent, "Label"), content, size);
}

// Unlike TextBox, the text component sits directly on the named box, so it can be fetched from
// that object without going through a child.
engine::ui::Text& ScreenWidgets::NamedText(engine::GameObject& parent, const std::string& name,
                                           glm::vec2 center, glm::vec2 size, const std::string& content,
                                           float fontSize) {
    return Written(Box(parent, name, center, size), content, fontSize);
}

// Text takes no raycasts, so a tap on a caption reaches the button behind it.
engine::ui::Text& ScreenWidgets::Written(engine::GameObject& object, const std::string& content, float size) {
    engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetFontSize(size);
    text.SetColor(kTextColor);
    text.SetText(content);
    return text;
}

engine::ui::Text& ScreenWidgets::TextBox(engine::GameObject& parent, const std::string& name,
                                         glm::vec2 center, glm::vec2 size, const std::string& content,
                                         float fontSize) {
    return Label(Box(parent, name, center, size), content, fontSize);
}

// Positions are offsets from the card's centre. For a size of 860 by 1040 the title is at y 430
// and 660 wide, and the cross is at (370, 460), which leaves 10 units between it and the card's
// top and right edges. A null closeButton gives a card without a cross.
engine::GameObject& ScreenWidgets::Card(engine::GameObject& object, const std::string& title, glm::vec2 size,
                                        engine::ui::Button** closeButton) {
    engine::GameObject& card = Box(object, "Card", {0, 0}, size);
    Fill(card, kCardColor);
    TextBox(card, "Title", {0, size.y / 2 - 90}, {size.x - 200, 110}, title, 64);
    if (closeButton)
        *closeButton = &TextButton(card, "Close Button", "X", {size.x / 2 - 60, size.y / 2 - 60}, {100, 100},
                                   kCloseColor);
    return card;
}

engine::ui::Button& ScreenWidgets::TextButton(engine::GameObject& parent, const std::string& name,
                                              const std::string& caption, glm::vec2 center, glm::vec2 size,
                                              engine::Color color) {
    engine::GameObject& object = Box(parent, name, center, size);
    // The image comes before the label, giving the button its visible area and something for
    // touches to hit.
    Fill(object, color);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    // One line, inside margins: a long caption shrinks rather than reach the edges.
    engine::ui::Text& label = Label(object, caption, size.y * 0.45f);
    label.SetWordWrap(false);
    // The largest size is 45% of the button's height, so a button 140 high starts at 63 and
    // shrinks from there to fit.
    label.SetAutoSize(true, kSmallestCaption, size.y * 0.45f);
    // The share of the width wins above 150 units: a button 280 wide gets margins of 22.4, while
    // one 130 wide would get 10.4 and is raised to 12.
    const float margin = std::max(kButtonMargin, size.x * 0.08f);
    // The label is stretched over the button, so a negative width delta of two margins takes one
    // off each side.
    label.Rect()->SetSizeDelta({-2.0f * margin, 0.0f});
    return button;
}

std::unique_ptr<RewardedAdTrigger> ScreenWidgets::BlockingRewardedTrigger(engine::GameObject& screen,
                                                                          const std::string& reason) {
    // Swallows every touch while a video is asked for.
    engine::GameObject& blocker = Backdrop(screen, "Screen Blocker");
    // Transparent, so the screen looks unchanged while the blocker is active; it starts inactive
    // and would otherwise block the screen from the start.
    Fill(blocker, {0.0f, 0.0f, 0.0f, 0.0f});
    blocker.SetActive(false);
    RewardedTriggerPipe pipe;
    // The handler gets an ObjectRef to the blocker, as the trigger belongs to the caller and may
    // outlast the screen.
    pipe.Handlers.push_back(
        std::make_shared<GameRewardedAdTriggerHandler>(engine::ObjectRef<engine::GameObject>(blocker)));
    return std::make_unique<RewardedAdTrigger>(reason, std::move(pipe));
}
