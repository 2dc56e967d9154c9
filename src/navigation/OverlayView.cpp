/*
 * Takes an overlay through opening and closing, with or without animation. Both directions stop a
 * running animation first and end in a finishing step that sends the report, at once or when the
 * animation completes. The close button is switched on only after opening has finished and off as
 * soon as closing starts.
 */
#include "navigation/OverlayView.h"

#include <utility>

#include "navigation/CloseButtonVisibility.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"

void OverlayView::SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements) {
    _closeButtonElements = std::move(elements);
}

void OverlayView::OpenOverlay(std::shared_ptr<::OverlayParams> params) {
    // A closing animation still running would otherwise end later and hide the overlay just
    // opened.
    _animation.Stop();
    OverlayParams = params;
    Open(std::move(params));
    SetCloseButtonVisibility(false);
    // An earlier animation may have left another scale, and without an opening animation nothing
    // else here would reset it.
    transform().SetLocalScale(glm::vec3(1.0f));
    if (!AnimationEnabled()) {
        FinishOpening();
        return;
    }
    _animation.PlayOpening(transform(), [this] { FinishOpening(); });
}

void OverlayView::FinishOpening() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void OverlayView::CloseOverlay() {
    Close();
}

void OverlayView::CloseOverlayNow() {
    _animation.Stop();
    SetCloseButtonVisibility(false);
    FinishClosing();
}

void OverlayView::Close() {
    _animation.Stop();
    SetCloseButtonVisibility(false);
    if (!AnimationEnabled()) {
        FinishClosing();
        return;
    }
    _animation.PlayClosing(transform(), [this] { FinishClosing(); });
}

void OverlayView::FinishClosing() {
    // The object is hidden before the report, so listeners find the overlay already off screen.
    gameObject().SetActive(false);
    OnClosed();
}

void OverlayView::Open(std::shared_ptr<::OverlayParams> params) {
    ContentBase::Open(std::move(params));
}

void OverlayView::CloseButtonClicked() {
    // A click on a hidden button is ignored. The close goes through the manager, not straight to
    // this view, so the manager's own closing step runs too.
    if (CloseButton && CloseButton->gameObject().ActiveInHierarchy())
        if (OverlayManager* manager = Nav::Overlay()) manager->Close();
}

void OverlayView::SetCloseButtonVisibility(bool willBeOpened) {
    CloseButtonVisibility::Apply(CloseButton.Get(), _closeButtonElements, _closeClick, willBeOpened,
                                 [this] { CloseButtonClicked(); });
}

void OverlayView::OnDestroy() {
    // The animation's callback and the click handler both capture this, so neither may outlive the
    // view.
    _animation.Stop();
    _closeClick.Reset();
}
