#include "gameplay/panels/GameOverPanel.h"

#include "engine/GameObject.h"
#include "gameplay/GameController.h"

void GameOverPanel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

void GameOverPanel::ClaimButtonClicked() {
    if (GameController* game = GameController::Instance()) game->ToMainMenu();
}
