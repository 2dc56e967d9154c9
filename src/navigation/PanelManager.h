#pragma once

#include <memory>
#include <string>

#include "core/OstLog.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/NavigationType.h"
#include "navigation/PanelParams.h"
#include "navigation/PanelTransitionType.h"
#include "navigation/PanelView.h"

// Shows one panel at a time and changes panels through close-then-act, holding popups back while a
// change is under way.
class PanelManager : public ContentManagerBase {
public:
    // The panel that closed last.
    engine::ObjectRef<PanelView> PreviousPanelView;
    // The full-screen image for cross-fades, handed to every opened panel.
    engine::ObjectRef<engine::ui::Image> FadeInOutBackgroundImage;

    PanelView* ActivePanelView() const;
    PanelView* GetPanelView(const std::string& contentType) const;

    PanelView* Open(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                    PanelTransitionType panelTransitionType = PanelTransitionType::None);
    PanelView* Open(std::shared_ptr<PanelParams> params, PanelTransitionType panelTransitionType);
    virtual PanelView* Open(std::shared_ptr<PanelParams> params);

    void ChangePanel(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                     PanelTransitionType panelTransitionType = PanelTransitionType::None);
    void ChangePanel(std::shared_ptr<PanelParams> params, PanelTransitionType panelTransitionType);
    void ChangePanel(std::shared_ptr<PanelParams> params);

    void Close() override;
    void ContentClosed(bool isSuccess) override;

protected:
    OstLog Log{"PanelManager", DebugLevels::Info};
};
