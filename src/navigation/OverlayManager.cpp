/*
 * Manages the single overlay slot and the background that goes with it. Opening settles who holds
 * the slot first, then updates the background and starts the view. Closing has two steps: Close
 * asks the view to close, and ContentClosed handles the end of it. The background follows the
 * active view, so it is updated after the slot has changed.
 */
#include "navigation/OverlayManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/GameObject.h"

OverlayView* OverlayManager::ActiveOverlayView() const {
    return dynamic_cast<OverlayView*>(ActiveView());
}

OverlayView* OverlayManager::GetOverlayView(const std::string& contentType) const {
    const DefinitionMap& definitions = Definitions();
    const auto found = definitions.find(contentType);
    // An unknown content type and a definition that is not an overlay both give null.
    return found == definitions.end() ? nullptr : dynamic_cast<OverlayView*>(found->second.Get());
}

OverlayView* OverlayManager::Open(const std::string& contentType) {
    if (const OverlayView* active = ActiveOverlayView()) {
        Log.Error(fmt::format("Can NOT open {0} overlay because {1} is ALREADY active!", contentType,
                              active->ContentType));
        return nullptr;
    }
    return Open(std::make_shared<OverlayParams>(contentType, false, true, true));
}

OverlayView* OverlayManager::Open(std::shared_ptr<OverlayParams> params) {
    if (params) Log.Debug("Opening Overlay: " + params->ContentType);
    // Replacing the shown overlay closes it at once, so none stays on screen that nothing can close;
    // a request without a definition leaves it alone.
    if (OverlayView* active = ActiveOverlayView(); active && params && GetOverlayView(params->ContentType))
        active->CloseOverlayNow();
    if (!Initialize(params)) {
        // Never leave the background blocking input over nothing.
        UpdateBackground();
        return nullptr;
    }
    // The flag is read here because the record is moved into the view below.
    UpdateBackground(params->ShowBackgroundImage);
    OverlayView* view = ActiveOverlayView();
    if (view) view->OpenOverlay(std::move(params));
    return view;
}

void OverlayManager::Close() {
    ContentManagerBase::Close();
    if (OverlayView* active = ActiveOverlayView()) {
        Log.Debug("Closing Overlay: " + active->ContentType);
        active->Close();
    }
}

void OverlayManager::CloseButtonClicked() {
    OverlayView* active = ActiveOverlayView();
    if (!active) {
        Log.Error("ActivePopupView is NULL!");
        return;
    }
    active->CloseButtonClicked();
}

void OverlayManager::ContentClosed(bool isSuccess) {
    if (OverlayView* active = ActiveOverlayView()) {
        // The view is remembered before the base call, after which it may no longer be the active
        // one.
        PreviousOverlayView = active;
        Log.Debug("Overlay Closed: " + active->ContentType);
    }
    ContentManagerBase::ContentClosed(isSuccess);
    // Runs after the base call so that it sees the slot's new state, and hides the background only
    // if no overlay is active.
    UpdateBackground(true);
}

void OverlayManager::UpdateBackground(bool showBackgroundImage) {
    engine::ui::Image* image = BackgroundImage.Get();
    if (!image) return;
    engine::GameObject& object = image->gameObject();
    if (!ActiveOverlayView()) {
        // Restore only a colour that was remembered when the background was shown.
        if (object.ActiveSelf()) {
            image->SetColor(_initialBackgroundColor);
            object.SetActive(false);
        }
        return;
    }
    // A background already showing keeps its look. Saving its colour again could store an alpha of
    // 0 and lose the original.
    if (object.ActiveSelf()) return;
    // Saved before the alpha changes: an image with alpha 0.8 opened hidden drops to 0 and gets
    // its 0.8 back when the background goes off.
    _initialBackgroundColor = image->GetColor();
    // Only the alpha is cleared; the object still becomes active, because it has to block input
    // even when it can't be seen.
    if (!showBackgroundImage) image->SetAlpha(0.0f);
    object.SetActive(true);
}
