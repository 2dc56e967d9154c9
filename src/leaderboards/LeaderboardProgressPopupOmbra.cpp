/*
 * Hands the league data to the progress element while the popup opens, then starts the climb after
 * it has opened. Open has to come before OnOpened, since Animate draws from what Set stored.
 */
#include "leaderboards/LeaderboardProgressPopupOmbra.h"

#include <utility>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "leaderboards/LeaderboardProgressElement.h"
#include "leaderboards/LeaderboardProgressPopupParams.h"

void LeaderboardProgressPopupOmbra::Open(std::shared_ptr<PopupParams> params) {
    auto progress = std::dynamic_pointer_cast<LeaderboardProgressPopupParams>(params);
    PopupView::Open(std::move(params));
    if (progress && _element) _element->Set(progress->LeaderboardData);
}

void LeaderboardProgressPopupOmbra::OnOpened() {
    PopupView::OnOpened();
    // Whether the element is active is checked inside the callback, because it can be hidden
    // during the wait.
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        if (LeaderboardProgressElement* element = _element.Get())
            if (element->gameObject().ActiveInHierarchy()) element->Animate();
    });
}
