#include "navigation/OverlayView.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "navigation/CloseButtonVisibility.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"

void OverlayView::SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements) {
    _closeButtonElements = std::move(elements);
}

void OverlayView::OpenOverlay(std::shared_ptr<::OverlayParams> params) {
    // A closing still under way must not deactivate or report on the new opening.
    _scaleTween.Kill();
    OverlayParams = params;
    Open(std::move(params));
    SetCloseButtonVisibility(false);
    transform().SetLocalScale(glm::vec3(1.0f));
    if (!AnimationEnabled()) {
        FinishOpening();
        return;
    }
    transform().SetLocalScale(glm::vec3(kClosedScale));
    engine::ObjectRef<OverlayView> self(this);
    _scaleTween = engine::TransformTweens::Scale(transform(), 1.0f, kOpenSeconds)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete([self] {
                          if (self) self->FinishOpening();
                      });
}

void OverlayView::FinishOpening() {
    OnOpened();
    SetCloseButtonVisibility(true);
}

void OverlayView::CloseOverlay() {
    Close();
}

void OverlayView::CloseOverlayNow() {
    _scaleTween.Kill();
    SetCloseButtonVisibility(false);
    FinishClosing();
}

void OverlayView::Close() {
    _scaleTween.Kill();
    SetCloseButtonVisibility(false);
    if (!AnimationEnabled()) {
        FinishClosing();
        return;
    }
    engine::ObjectRef<OverlayView> self(this);
    _scaleTween = engine::TransformTweens::Scale(transform(), kClosedScale, kCloseSeconds)
                      .SetEase(engine::Ease::InBack)
                      .OnComplete([self] {
                          if (self) self->FinishClosing();
                      });
}

void OverlayView::FinishClosing() {
    gameObject().SetActive(false);
    OnClosed();
}

void OverlayView::Open(std::shared_ptr<::OverlayParams> params) {
    ContentBase::Open(std::move(params));
}

void OverlayView::CloseButtonClicked() {
    if (CloseButton && CloseButton->gameObject().ActiveInHierarchy())
        if (OverlayManager* manager = Nav::Overlay()) manager->Close();
}

void OverlayView::SetCloseButtonVisibility(bool willBeOpened) {
    CloseButtonVisibility::Apply(CloseButton.Get(), _closeButtonElements, _closeClickToken, willBeOpened,
                                 [this] { CloseButtonClicked(); });
}

void OverlayView::OnDestroy() {
    _scaleTween.Kill();
    if (CloseButton && _closeClickToken != 0) CloseButton->OnClick.Remove(std::exchange(_closeClickToken, 0));
}
