#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "navigation/ContentBase.h"
#include "navigation/ContentScaleAnimation.h"
#include "navigation/PopupParams.h"

// The base of every popup: scales in and out and owns the close button. A popup fills its content
// in Open(PopupParams) and calls the base form.
class PopupView : public ContentBase {
public:
    using ContentBase::Open;

    // May be absent.
    engine::ObjectRef<engine::ui::Button> CloseButton;
    // Shown and hidden together with the close button.
    void SetCloseButtonElements(std::vector<engine::ObjectRef<engine::GameObject>> elements);

    // Opens and plays the opening; false when the view refused and closed itself.
    virtual bool OpenPopup(std::shared_ptr<PopupParams> params);
    virtual void Open(std::shared_ptr<PopupParams> params);
    virtual void ClosePopup();
    // Without animation.
    virtual void ClosePopupNow();
    // Closes whichever popup is active, while the close button is shown.
    virtual void CloseButtonClicked();

    void Close() override;
    void SetCloseButtonVisibility(bool willBeOpened);
    void CleanCloseCallback();

protected:
    void OnDestroy() override;
    // The scale the view's own opening ends at.
    virtual float OpenedScale() const { return 1.0f; }

private:
    void FinishOpening();
    void FinishClosing();

    std::vector<engine::ObjectRef<engine::GameObject>> _closeButtonElements;
    engine::Subscription _closeClick;
    ContentScaleAnimation _animation;
};
