#include "leaderboards/LeaderboardProgressElementOmbra.h"

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"
#include "navigation/PopupView.h"

void LeaderboardProgressElementOmbra::OnAnimationComplete() {
    LeaderboardProgressElement::OnAnimationComplete();
    CoroutineController::DoAfterGivenTime(*this, _closingDelay, [this] {
        // Only the popup this element shows: another one may have taken its place by then.
        PopupManager* popups = Nav::Popup();
        if (popups && popups->ActivePopupView() == gameObject().GetComponentInParent<PopupView>())
            popups->Close();
    });
}
