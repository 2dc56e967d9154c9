#include "navigation/PopupView.h"

#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "navigation/CloseButtonVisibility.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

void PopupView::SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements) {
    _closeButtonElements = std::move(elements);
}

bool PopupView::OpenPopup(std::shared_ptr<PopupParams> params) {
    Open(params);
    SetCloseButtonVisibility(false);
    engine::ObjectRef<PopupView> self(this);
    auto completed = [self] {
        if (self) self->FinishOpening();
    };
    if (params && params->CustomOpeningAnimation) {
        params->CustomOpeningAnimation(gameObject(), completed);
        return true;
    }
    transform().SetLocalScale(glm::vec3(kClosedScale));
    engine::TransformTweens::Scale(transform(), 1.0f, kOpenSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete(completed);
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
    engine::ObjectRef<PopupView> self(this);
    engine::TransformTweens::Scale(transform(), kClosedScale, kCloseSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self] {
            if (!self) return;
            self->gameObject().SetActive(false);
            self->OnClosed();
        });
}

void PopupView::ClosePopupNow() {
    SetCloseButtonVisibility(false);
    gameObject().SetActive(false);
    OnClosed();
}

void PopupView::CloseButtonClicked() {
    if (!CloseButton || !CloseButton->gameObject().ActiveSelf()) return;
    if (PopupManager* popups = Nav::Popup()) popups->Close();
}

void PopupView::SetCloseButtonVisibility(bool willBeOpened) {
    const engine::ObjectRef<PopupView> self(this);
    CloseButtonVisibility::Apply(CloseButton.Get(), _closeButtonElements, _closeClickToken, willBeOpened,
                                 [self] {
                                     if (self) self->CloseButtonClicked();
                                 });
}

void PopupView::CleanCloseCallback() {
    CloseCallback = nullptr;
}

void PopupView::OnDestroy() {
    if (CloseButton && _closeClickToken != 0) CloseButton->OnClick.Remove(_closeClickToken);
}
