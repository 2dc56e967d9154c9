#include "gameplay/panels/InGamePanel.h"

#include "ads/OstAdController.h"
#include "engine/GameObject.h"
#include "gamedata/GameConfig.h"
#include "gameplay/GameController.h"

void InGamePanel::Open(std::shared_ptr<PanelParams> params) {
    GameController::DoAfterDataLoaded(*this, [this] { OnJokerValueUpdated(); });
    if (OstAdController* ads = OstAdController::Instance()) ads->ToggleBannerVisibility(true);
    PanelView::Open(std::move(params));
}

void InGamePanel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

void InGamePanel::OnJokerValueUpdated() {
    if (engine::ui::Button* joker = _jokerButton.Get())
        joker->gameObject().SetActive(GameConfig::Instance().JokerEnabled);
}
