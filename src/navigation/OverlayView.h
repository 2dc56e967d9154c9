#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "navigation/ContentBase.h"
#include "navigation/ContentScaleAnimation.h"
#include "navigation/OverlayParams.h"

// The base of every overlay: an optional scale animation and a close button.
class OverlayView : public ContentBase {
public:
    using ContentBase::Open;

    // May be absent.
    engine::ObjectRef<engine::ui::Button> CloseButton;
    // The record in use.
    std::shared_ptr<::OverlayParams> OverlayParams;

    // Shown and hidden together with the close button.
    void SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements);

    // Keeps the record, opens and plays the scale-in (unless the record turns animation off).
    void OpenOverlay(std::shared_ptr<::OverlayParams> params);
    void CloseOverlay();
    // Without animation, reporting the close at once.
    void CloseOverlayNow();

    // Plays the scale-out (unless animation is off), then deactivates and reports the close.
    void Close() override;
    virtual void Open(std::shared_ptr<::OverlayParams> params);
    virtual void CloseButtonClicked();
    virtual void SetCloseButtonVisibility(bool willBeOpened);

protected:
    void OnDestroy() override;

private:
    bool AnimationEnabled() const { return !OverlayParams || OverlayParams->AnimationEnabled; }
    void FinishOpening();
    void FinishClosing();

    std::vector<engine::ObjectRef<engine::GameObject>> _closeButtonElements;
    engine::Subscription _closeClick;
    ContentScaleAnimation _animation;
};
