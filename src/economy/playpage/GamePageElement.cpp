/*
 * Shows the player's level and starts the game from the Play button. A click first checks the
 * energy, then loads the level and changes the panel; too little energy ends it before either. The
 * level is read at each enabling and does not follow later changes while the page stays enabled.
 */
#include "economy/playpage/GamePageElement.h"

#include <string>
#include <utility>

#include "economy/energy/EnergyController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"

void GamePageElement::SetSceneValues(engine::ui::Button* playButton, engine::ui::Text* levelText) {
    _playButton = playButton;
    _levelText = levelText;
}

void GamePageElement::OnEnable() {
    if (_playButton) _playClick = engine::Subscription(_playButton->OnClick, [this] { OnPlayButtonClick(); });
    if (_levelText) _levelText->SetText(std::to_string(PlayerData::PlayerLevel()));
}

void GamePageElement::OnDisable() {
    _playClick.Reset();
}

void GamePageElement::OnPlayButtonClick() {
    EnergyController* energy = EnergyController::Instance();
    // Without an energy controller, play is not limited.
    if (energy && !energy->CheckForSufficientEnergy()) return;
    if (GameController* game = GameController::Instance()) game->LoadLevel();
    if (PanelManager* panels = Nav::Panel())
        panels->ChangePanel(ContentTypes::InGamePanel, NavigationType::Queue);
}
