#pragma once

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/OverlayParams.h"
#include "navigation/OverlayView.h"

// Shows one overlay at a time over everything else, with a full-screen background behind it that
// also keeps touches from the screens below.
class OverlayManager : public ContentManagerBase {
public:
    // The overlay that closed last.
    engine::ObjectRef<OverlayView> PreviousOverlayView;
    engine::ObjectRef<engine::ui::Image> BackgroundImage;

    OverlayView* ActiveOverlayView() const;
    OverlayView* GetOverlayView(const std::string& contentType) const;

    // Refused while an overlay is shown.
    OverlayView* Open(const std::string& contentType);
    // Takes the slot: an overlay still shown is closed at once, without animation.
    virtual OverlayView* Open(std::shared_ptr<OverlayParams> params);

    void Close() override;
    void CloseButtonClicked();
    void ContentClosed(bool isSuccess) override;
    void UpdateBackground(bool showBackgroundImage = true);

private:
    engine::Color _initialBackgroundColor;
};
