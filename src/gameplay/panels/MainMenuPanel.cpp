/*
 * Closing hides the panel before OnClosed runs, and each enabling turns the ad banner on if its
 * controller exists.
 */
#include "gameplay/panels/MainMenuPanel.h"

#include "ads/OstAdController.h"
#include "engine/GameObject.h"

void MainMenuPanel::Close() {
    gameObject().SetActive(false);
    OnClosed();
}

void MainMenuPanel::OnEnable() {
    PanelView::OnEnable();
    if (OstAdController* ads = OstAdController::Instance()) ads->ToggleBannerVisibility(true);
}
