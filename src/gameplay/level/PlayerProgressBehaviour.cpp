/*
 * Constructing the object subscribes to the level and popup events and starts the progress at
 * once; from then on the events drive it until game over. The progress service is looked up anew
 * at each step, and the step is skipped when it is null.
 */
#include "gameplay/level/PlayerProgressBehaviour.h"

#include "gameplay/LevelBehaviour.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "services/OstGm.h"
#include "services/OstGmPlayerProgress.h"

PlayerProgressBehaviour::PlayerProgressBehaviour() {
    _gameOver =
        engine::Subscription(LevelBehaviour::GameOver, [this](bool isSuccess) { OnGameOver(isSuccess); });
    // Without a popup manager the progress still starts and stops, but is never paused.
    if (PopupManager* popup = Nav::Popup()) {
        _popupOpening =
            engine::Subscription(popup->Opening, [this](const std::string& type) { PopupOnOpening(type); });
        _allPopupsClosed = engine::Subscription(popup->AllPopupsClosed, [this] { OnAllPopupsClosed(); });
    }
    if (OstGmPlayerProgress* progress = OstGm::PlayerProgress()) progress->StartProgress();
}

void PlayerProgressBehaviour::OnGameOver(bool isSuccess) {
    // Unsubscribing first keeps popups shown after the level's end from pausing or resuming a
    // finished step.
    Dispose();
    if (OstGmPlayerProgress* progress = OstGm::PlayerProgress()) progress->StopProgress(isSuccess ? 1 : 0);
}

void PlayerProgressBehaviour::PopupOnOpening(const std::string&) {
    if (OstGmPlayerProgress* progress = OstGm::PlayerProgress()) progress->PauseProgress();
}

void PlayerProgressBehaviour::OnAllPopupsClosed() {
    if (OstGmPlayerProgress* progress = OstGm::PlayerProgress()) progress->ResumeProgress();
}

void PlayerProgressBehaviour::Dispose() {
    _gameOver.Reset();
    _popupOpening.Reset();
    _allPopupsClosed.Reset();
}
