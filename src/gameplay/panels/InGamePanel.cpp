/*
 * Shows the banner and sets up the joker button on opening, and guards the back button while a
 * level runs. The joker update is handed to DoAfterDataLoaded, as it reads the configuration.
 */
#include "gameplay/panels/InGamePanel.h"

#include "ads/OstAdController.h"
#include "engine/GameObject.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"

void InGamePanel::Open(std::shared_ptr<PanelParams> params) {
    GameController::DoAfterDataLoaded(*this, [this] { OnJokerValueUpdated(); });
    if (OstAdController* ads = OstAdController::Instance()) ads->ToggleBannerVisibility(true);
    PanelView::Open(std::move(params));
}

void InGamePanel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

bool InGamePanel::HandleBackButton() {
    // The quests are done: the victory panel follows the win bonus, and leaving would lose the win.
    if (LevelBehaviour::QuestsFinished) return true;
    if (GameController* game = GameController::Instance()) game->ToMainMenu();
    return true;
}

void InGamePanel::OnJokerValueUpdated() {
    // The button is optional: without one set, the update does nothing.
    if (engine::ui::Button* joker = _jokerButton.Get())
        joker->gameObject().SetActive(GameConfig::Instance().JokerEnabled);
}
