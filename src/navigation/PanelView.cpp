/*
 * Builds a panel's opening or closing transition as an event handler, raises the event, and clears
 * it when the transition reports back. The opening is chosen from the record's own type, the
 * closing from that type and NextTransitionType together. Cross-fades use one shared full-screen
 * image: fading out makes it opaque over the screen, fading in makes it transparent again and
 * deactivates it. Whether that image is active tells an opening panel if the screen is already
 * covered.
 */
#include "navigation/PanelView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

bool IsSlide(PanelTransitionType type) {
    return type == PanelTransitionType::Slide;
}
bool IsCrossfade(PanelTransitionType type) {
    return type == PanelTransitionType::Crossfade;
}

}  // namespace

std::shared_ptr<PanelParams> PanelView::GetParameters() const {
    // Changes to the copy do not reach the record in use; null before the first opening.
    return _panelParams ? _panelParams->CreateShallowCopy() : nullptr;
}

void PanelView::ChangeTransition(PanelTransitionType type) {
    if (_panelParams) _panelParams->TransitionType = type;
}

void PanelView::OpenPanel(std::shared_ptr<PanelParams> params) {
    // Stored before Open, so an override of Open can already read Parameters(). The record must
    // not be null, since its transition type is read below.
    _panelParams = params;
    Open(params);
    engine::ObjectRef<PanelView> self(this);
    SetOpeningTransitions(_panelParams->TransitionType, [self] {
        if (self) self->OnOpened();
    });
    _openingTransition.Raise();
}

void PanelView::ClosePanel() {
    engine::ObjectRef<PanelView> self(this);
    const PanelTransitionType own = _panelParams ? _panelParams->TransitionType : PanelTransitionType::None;
    SetClosingTransitions(own, [self] {
        if (self) self->Close();
    });
    _closingTransition.Raise();
}

void PanelView::Open(std::shared_ptr<PanelParams> params) {
    ContentBase::Open(std::move(params));
}

void PanelView::AllowPopups() {
    // Static, so an opening callback can release popups even when its view is gone.
    if (PopupManager* popups = Nav::Popup()) popups->ShouldOpenPopup = true;
}

void PanelView::SetOpeningTransitions(PanelTransitionType transitionType, std::function<void()> onOpened) {
    engine::ObjectRef<PanelView> self(this);
    // The view is tested only after onOpened, which may have destroyed it. Clearing the event
    // keeps this handler from running again at the next opening.
    std::function<void()> opened = [self, onOpened] {
        if (onOpened) onOpened();
        AllowPopups();
        if (!self) return;
        self->_openingTransition.Clear();
        self->Log.Debug("Cleanup OpeningTransition");
    };
    if (IsSlide(transitionType)) {
        _openingTransition.Add([self, opened] {
            if (self) self->SlideInTranstiton(opened);
        });
    } else if (IsCrossfade(transitionType)) {
        _openingTransition.Add([self, opened] {
            if (!self) return;
            engine::ui::Image* image = self->_panelParams->TransitionImage.Get();
            // An active image means the previous panel's closing left the screen covered, so only
            // the reveal is needed. Otherwise the screen is covered first and then revealed. For
            // example, Crossfade to Crossfade takes one fade here, None at first start takes two.
            if (image && image->gameObject().ActiveSelf()) {
                self->FadeInTransition(opened);
            } else {
                self->FadeOutTransition([self, opened] {
                    if (self) self->FadeInTransition(opened);
                });
            }
        });
    } else {
        _openingTransition.Add([self, opened] {
            if (self) self->Log.Debug("None Transition");
            AllowPopups();
            opened();
        });
    }
}

void PanelView::SetClosingTransitions(PanelTransitionType transitionType, std::function<void()> onClosed) {
    engine::ObjectRef<PanelView> self(this);
    std::function<void()> closed = [self, onClosed] {
        if (onClosed) onClosed();
        if (!self) return;
        self->Log.Debug("Cleanup ClosingTransition");
        self->_closingTransition.Clear();
    };
    // Copied now, so the choice below rests on the value at the start of the closing.
    const PanelTransitionType next = NextTransitionType;
    std::function<void()> step;
    if (IsSlide(transitionType)) {
        // The incoming panel's cross-fade wins over this panel's slide: the cover it needs is
        // produced here and is still active when it opens.
        if (IsCrossfade(next))
            step = [self, closed] { self->FadeOutTransition(closed); };
        else
            step = [self, closed] { self->SlideOutTransition(closed); };
    } else if (IsCrossfade(transitionType)) {
        // A sliding or plain successor does not remove the cover, so this panel reveals the screen
        // itself after reporting its close. With a Crossfade successor the image stays opaque and
        // the successor's opening fades it in.
        if (IsSlide(next) || next == PanelTransitionType::None) {
            step = [self, closed] {
                self->FadeOutTransition([self, closed] {
                    closed();
                    if (self) self->FadeInTransition(nullptr);
                });
            };
        } else {
            step = [self, closed] { self->FadeOutTransition(closed); };
        }
    } else if (IsCrossfade(next)) {
        step = [self, closed] { self->FadeOutTransition(closed); };
    } else {
        step = [self, closed] {
            self->Log.Debug("None Transition");
            closed();
        };
    }
    // The steps use self without a test of their own; this check guards their first use.
    _closingTransition.Add([self, step] {
        if (self) step();
    });
}

void PanelView::FadeInTransition(std::function<void()> onComplete) {
    Log.Debug("Fade In Transition");
    engine::ui::Image* image = _panelParams ? _panelParams->TransitionImage.Get() : nullptr;
    // Without an image the completion still runs, at once, so the transition chain does not stall.
    if (!image) {
        if (onComplete) onComplete();
        return;
    }
    engine::ObjectRef<engine::ui::Image> imageRef(image);
    engine::ui::UiTweens::Fade(*image, 0.0f, kFadeSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TweenUpdate::Realtime)
        .OnComplete([imageRef, onComplete] {
            // Deactivation matters beyond looks: the cross-fade opening reads the active state to
            // decide whether to cover the screen first.
            if (imageRef) imageRef->gameObject().SetActive(false);
            if (onComplete) onComplete();
        });
}

void PanelView::FadeOutTransition(std::function<void()> onComplete) {
    Log.Debug("Fade Out Transition");
    engine::ui::Image* image = _panelParams ? _panelParams->TransitionImage.Get() : nullptr;
    if (!image) {
        if (onComplete) onComplete();
        return;
    }
    // Made transparent before activation, so the image does not appear at an alpha left from an
    // earlier fade.
    image->SetAlpha(0.0f);
    image->gameObject().SetActive(true);
    engine::ui::UiTweens::Fade(*image, 1.0f, kFadeSeconds)
        .SetEase(engine::Ease::InBack)
        .SetUpdate(engine::TweenUpdate::Realtime)
        .OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
}

void PanelView::SlideInTranstiton(std::function<void()> onStart) {
    Log.Debug("Slide In Transition");
    // The panel starts 1200 units up and moves to 0 in 0.7 seconds. The callback runs when the
    // move starts, so popups are released while the panel is still travelling.
    transform().SetLocalPosition({0.0f, kSlideOffset, 0.0f});
    engine::TransformTweens::LocalMoveY(transform(), 0.0f, kSlideSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(engine::TweenUpdate::Realtime)
        .OnStart([onStart] {
            if (onStart) onStart();
        });
}

void PanelView::SlideOutTransition(std::function<void()> onComplete) {
    Log.Debug("Slide Out Transition");
    engine::ObjectRef<PanelView> self(this);
    engine::TransformTweens::LocalMoveY(transform(), kSlideOffset, kSlideSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(engine::TweenUpdate::Realtime)
        .OnStart([self, onComplete] {
            if (onComplete) onComplete();
            // The callback may destroy the view, hence the second look at self before its rotation
            // is set to identity.
            if (self) self->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        });
}
