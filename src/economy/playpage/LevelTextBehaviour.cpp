/*
 * Shows the player's level in a label, first after the game's data has loaded and then at each
 * change. Listening from Awake to OnDestroy keeps the label following changes even while it is
 * disabled.
 */
#include "economy/playpage/LevelTextBehaviour.h"

#include <string>

#include "core/CoroutineController.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "gameplay/GameController.h"

void LevelTextBehaviour::SetSceneValues(engine::ui::Text* levelText) {
    _levelText = levelText;
}

void LevelTextBehaviour::Awake() {
    _levelChanged =
        engine::Subscription(PlayerData::PlayerLevelChanged, [this](int level, int) { Show(level); });
}

void LevelTextBehaviour::Start() {
    GameController::DoAfterDataLoaded(*this, [this] {
        // The first value waits for a fixed update after loading instead of being shown in the
        // loaded callback itself.
        CoroutineController::DoAfterFixedUpdate(*this, [this] { Show(PlayerData::PlayerLevel()); });
    });
}

void LevelTextBehaviour::OnDestroy() {
    _levelChanged.Reset();
}

void LevelTextBehaviour::Show(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
}
