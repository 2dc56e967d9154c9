/*
 * Opens, closes and changes panels on top of the shared content manager. The string and transition
 * overloads build or adjust a record and hand it to the one-argument Open or ChangePanel, which do
 * the work. A change closes the current panel first and opens the next one from the callback given
 * to CloseAndDo. Popups are held back through ShouldOpenPopup from the start of a change until the
 * new view's opening callback sets it again.
 */
#include "navigation/PanelManager.h"

#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

PanelView* PanelManager::ActivePanelView() const {
    return dynamic_cast<PanelView*>(ActiveView());
}

PanelView* PanelManager::GetPanelView(const std::string& contentType) const {
    const DefinitionMap& definitions = Definitions();
    const auto found = definitions.find(contentType);
    // Null both for an unknown content type and for a definition that is not a PanelView.
    return found == definitions.end() ? nullptr : dynamic_cast<PanelView*>(found->second.Get());
}

PanelView* PanelManager::Open(const std::string& contentType, NavigationType navigationType,
                              PanelTransitionType panelTransitionType) {
    return Open(std::make_shared<PanelParams>(contentType, navigationType, panelTransitionType));
}

PanelView* PanelManager::Open(std::shared_ptr<PanelParams> params, PanelTransitionType panelTransitionType) {
    params->TransitionType = panelTransitionType;
    return Open(std::move(params));
}

PanelView* PanelManager::Open(std::shared_ptr<PanelParams> params) {
    // With a panel active, a record whose transition is None is refused, while Slide or Crossfade
    // gets past this check.
    if (PanelView* active = ActivePanelView();
        active && params && params->TransitionType == PanelTransitionType::None) {
        Log.Error(active->ContentType + " is ALREADY opened. Close it or use ChangePanel");
        return nullptr;
    }
    if (params) {
        Log.Debug("Opening Panel: " + params->ContentType);
        params->TransitionImage = FadeInOutBackgroundImage;
    }
    if (!Initialize(params)) return nullptr;
    PanelView* view = ActivePanelView();
    if (!view) return nullptr;
    view->OpenPanel(std::move(params));
    return view;
}

void PanelManager::ChangePanel(const std::string& contentType, NavigationType navigationType,
                               PanelTransitionType panelTransitionType) {
    ChangePanel(std::make_shared<PanelParams>(contentType, navigationType, panelTransitionType));
}

void PanelManager::ChangePanel(std::shared_ptr<PanelParams> params, PanelTransitionType panelTransitionType) {
    params->TransitionType = panelTransitionType;
    ChangePanel(std::move(params));
}

void PanelManager::ChangePanel(std::shared_ptr<PanelParams> params) {
    if (PanelView* active = ActivePanelView()) {
        // Leaving here keeps the popup flag untouched; asking for the panel already shown must not
        // hold popups back.
        if (active->ContentType == params->ContentType) return;
        // Set before the close begins, because SetClosingTransitions picks the closing step from
        // it.
        active->NextTransitionType = params->TransitionType;
    }
    if (PopupManager* popups = Nav::Popup()) popups->ShouldOpenPopup = false;
    Log.Debug("Changing Panel To: " + params->ContentType);
    engine::ObjectRef<PanelManager> self(this);
    CloseAndDo([self, params] {
        if (!self || self->Open(params)) return;
        // Nothing opened (say, no definition): popups must not stay held back for ever.
        if (PopupManager* popups = Nav::Popup()) popups->ShouldOpenPopup = true;
    });
}

void PanelManager::Close() {
    ContentManagerBase::Close();
    if (PanelView* active = ActivePanelView()) {
        Log.Debug("Closing Panel: " + active->ContentType);
        active->ClosePanel();
    }
}

void PanelManager::ContentClosed(bool isSuccess) {
    if (PanelView* active = ActivePanelView()) {
        // Recorded before the base handler runs, so the result does not depend on which view that
        // handler leaves active.
        PreviousPanelView = active;
        Log.Debug("Panel Closed: " + active->ContentType);
    }
    ContentManagerBase::ContentClosed(isSuccess);
}
