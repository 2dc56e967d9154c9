/*
 * Runs a popup from opening to closing. OpenPopup fills the content through the virtual Open,
 * hides the close button and starts the opening animation, whose end calls FinishOpening. Close
 * plays the closing animation and ends in FinishClosing, while ClosePopupNow stops the animation
 * and goes there directly.
 */
#include "navigation/PopupView.h"

#include "navigation/CloseButtonVisibility.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

void PopupView::SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements) {
    _closeButtonElements = std::move(elements);
}

bool PopupView::OpenPopup(std::shared_ptr<PopupParams> params) {
    // params is copied, not moved, because the opening animation is read from it below.
    Open(params);
    SetCloseButtonVisibility(false);
    _animation.PlayOpening(
        transform(), [this] { FinishOpening(); },
        params ? params->CustomOpeningAnimation : PopupParams::OpeningAnimation(), OpenedScale());
    return true;
}

void PopupView::FinishOpening() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void PopupView::Open(std::shared_ptr<PopupParams> params) {
    ContentBase::Open(std::move(params));
}

void PopupView::ClosePopup() {
    Close();
}

void PopupView::Close() {
    SetCloseButtonVisibility(false);
    _animation.PlayClosing(transform(), [this] { FinishClosing(); });
}

void PopupView::ClosePopupNow() {
    _animation.Stop();
    SetCloseButtonVisibility(false);
    FinishClosing();
}

void PopupView::FinishClosing() {
    // The object is already inactive when OnClosed runs.
    gameObject().SetActive(false);
    OnClosed();
}

void PopupView::CloseButtonClicked() {
    if (!CloseButton || !CloseButton->gameObject().ActiveSelf()) return;
    if (PopupManager* popups = Nav::Popup()) popups->Close();
}

void PopupView::SetCloseButtonVisibility(bool willBeOpened) {
    CloseButtonVisibility::Apply(CloseButton.Get(), _closeButtonElements, _closeClick, willBeOpened,
                                 [this] { CloseButtonClicked(); });
}

void PopupView::CleanCloseCallback() {
    CloseCallback = nullptr;
}

void PopupView::OnDestroy() {
    // The animation and click callbacks capture a raw this, so both are ended before the view goes
    // away.
    _animation.Stop();
    _closeClick.Reset();
}
