#pragma once

#include <functional>
#include <memory>

#include "core/OstLog.h"
#include "engine/Event.h"
#include "navigation/ContentBase.h"
#include "navigation/PanelParams.h"
#include "navigation/PanelTransitionType.h"

// The base of every panel: plays the opening and closing transition (none, slide, cross-fade) and
// reports the end of each to the panel manager. A subclass's Close must deactivate the panel and
// call OnClosed, or the manager never learns that it closed.
class PanelView : public ContentBase {
public:
    static constexpr float kSlideOffset = 1200.0f;
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.3f;

    using ContentBase::Open;

    // The transition of the panel that is to replace this one; kept until the next change.
    PanelTransitionType NextTransitionType = PanelTransitionType::None;

    const std::shared_ptr<PanelParams>& Parameters() const { return _panelParams; }
    std::shared_ptr<PanelParams> GetParameters() const;
    // The next closing uses it.
    void ChangeTransition(PanelTransitionType type);

    void OpenPanel(std::shared_ptr<PanelParams> params);
    void ClosePanel();

    // The base form opens the view; a panel fills its content here.
    virtual void Open(std::shared_ptr<PanelParams> params);
    // The back button on this panel; false leaves it to the back rule (a change to the main menu).
    virtual bool HandleBackButton() { return false; }

    void SetOpeningTransitions(PanelTransitionType transitionType, std::function<void()> onOpened);
    void SetClosingTransitions(PanelTransitionType transitionType, std::function<void()> onClosed);
    void FadeInTransition(std::function<void()> onComplete);
    void FadeOutTransition(std::function<void()> onComplete);
    void SlideInTranstiton(std::function<void()> onStart);
    void SlideOutTransition(std::function<void()> onComplete);

protected:
    OstLog Log{"PanelView", DebugLevels::Info};

private:
    static void AllowPopups();

    std::shared_ptr<PanelParams> _panelParams;
    engine::Event<> _openingTransition;
    engine::Event<> _closingTransition;
};
