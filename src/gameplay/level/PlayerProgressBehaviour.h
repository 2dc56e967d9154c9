#pragma once

#include <string>

#include "engine/Event.h"

// Reports one level's progress step: started with the level, paused while popups are open, stopped
// with the level's outcome.
class PlayerProgressBehaviour {
public:
    PlayerProgressBehaviour();

    void OnGameOver(bool isSuccess);
    void PopupOnOpening(const std::string& contentType);
    void OnAllPopupsClosed();
    void Dispose();

private:
    engine::Subscription _gameOver;
    engine::Subscription _popupOpening;
    engine::Subscription _allPopupsClosed;
};
