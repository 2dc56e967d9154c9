/*
 * Closes the panel at once by deactivating its object, and sends both the back and claim buttons
 * to the main menu.
 */
#include "gameplay/panels/GameOverPanel.h"

#include "engine/GameObject.h"
#include "gameplay/GameController.h"

void GameOverPanel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

bool GameOverPanel::HandleBackButton() {
    ClaimButtonClicked();
    return true;
}

void GameOverPanel::ClaimButtonClicked() {
    if (GameController* game = GameController::Instance()) game->ToMainMenu();
}
