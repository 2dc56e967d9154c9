#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/Color.h"

namespace engine {
class GameObject;
class Image;
struct Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class RewardedAdTrigger;

// The boxes, labels and buttons the code-built screens are made of.
class ScreenWidgets {
public:
    static constexpr engine::Color kPanelColor{0.11f, 0.13f, 0.23f, 1.0f};
    static constexpr engine::Color kCardColor{0.2f, 0.23f, 0.36f, 1.0f};
    static constexpr engine::Color kButtonColor{0.18f, 0.72f, 0.35f, 1.0f};
    static constexpr engine::Color kCloseColor{0.85f, 0.27f, 0.27f, 1.0f};
    static constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kCoinColor{0.98f, 0.78f, 0.2f, 1.0f};
    static constexpr engine::Color kVideoColor{0.25f, 0.5f, 0.9f, 1.0f};
    // A button's caption keeps at least this much from its sides, and shrinks no further than this.
    static constexpr float kButtonMargin = 12.0f;
    static constexpr float kSmallestCaption = 16.0f;

    // A box centred at the offset from its parent's centre.
    static engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                   glm::vec2 size);
    // A box filling its parent.
    static engine::GameObject& FullScreen(engine::GameObject& parent, const std::string& name);
    // A box over the whole screen, its sides too when the interface keeps to a column: a screen's shade,
    // a dimmer, a touch blocker.
    static engine::GameObject& Backdrop(engine::GameObject& parent, const std::string& name);
    static engine::ui::Image& Fill(engine::GameObject& object, engine::Color color);
    // A picture in a box centred at the offset from its parent's centre; it takes no taps.
    static engine::ui::Image& Icon(engine::GameObject& parent, const std::string& name,
                                   std::shared_ptr<const engine::Sprite> sprite, glm::vec2 center,
                                   glm::vec2 size);
    static engine::ui::Image& Icon(engine::GameObject& parent, const std::string& name,
                                   std::shared_ptr<const engine::Image> picture, glm::vec2 center,
                                   glm::vec2 size);
    static engine::ui::Text& Label(engine::GameObject& parent, const std::string& content, float size);
    // A label in a box of its own.
    static engine::ui::Text& TextBox(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                     glm::vec2 size, const std::string& content, float fontSize);
    // A centred card with a title and, when asked for, a close cross at its top right corner.
    static engine::GameObject& Card(engine::GameObject& object, const std::string& title, glm::vec2 size,
                                    engine::ui::Button** closeButton);
    // A text on a box of its own, the box named for what the text shows.
    static engine::ui::Text& NamedText(engine::GameObject& parent, const std::string& name, glm::vec2 center,
                                       glm::vec2 size, const std::string& content, float fontSize);
    // A button with its caption on one line, inside margins.
    static engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name,
                                          const std::string& caption, glm::vec2 center, glm::vec2 size,
                                          engine::Color color = kButtonColor);
    // A rewarded-video request with the reason text, which covers the screen while it runs.
    static std::unique_ptr<RewardedAdTrigger> BlockingRewardedTrigger(engine::GameObject& screen,
                                                                      const std::string& reason);

private:
    static engine::ui::Text& Written(engine::GameObject& object, const std::string& content, float size);
};
