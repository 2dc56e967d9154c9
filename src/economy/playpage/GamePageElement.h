#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The main-menu carousel's game page: the Play button and the player's level.
class GamePageElement : public engine::Component {
public:
    void SetSceneValues(engine::ui::Button* playButton, engine::ui::Text* levelText);

    // Starts the player's level when the energy allows it and changes to the in-game panel.
    void OnPlayButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ObjectRef<engine::ui::Button> _playButton;
    engine::ObjectRef<engine::ui::Text> _levelText;
    engine::Subscription _playClick;
};
