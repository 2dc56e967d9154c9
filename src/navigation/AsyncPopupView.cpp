/*
 * Holds a popup back until its content routine finishes, with a timer routine racing it. Opening
 * stores the record, raises the loading overlay and starts both routines; finished content stops
 * the timer and closes the overlay, whose Closed event leads to the base class's opening. If the
 * deadline passes first, the timer closes the popup instead. Two flags track this path: one tells
 * ClosePopup whether loading must be torn down, the other lets the close button work only after
 * opening has completed.
 */
#include "navigation/AsyncPopupView.h"

#include <chrono>

#include "core/CoroutineController.h"
#include "engine/Time.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/OverlayParams.h"

namespace {

// Skips an empty key, as before the first open, and a key the controller does not hold, so
// stopping can be repeated.
void StopIfRegistered(const std::string& key) {
    if (!key.empty() && CoroutineController::Coroutines().contains(key))
        CoroutineController::StopCoroutine(key);
}

}  // namespace

bool AsyncPopupView::OpenPopup(std::shared_ptr<::PopupParams> params) {
    _contentInitialized = false;
    _popupOpened = false;
    auto async = std::dynamic_pointer_cast<AsyncPopupParams>(params);
    if (async)
        PopupParams = async;
    else if (params)
        PopupParams = std::make_shared<AsyncPopupParams>(*params);
    else
        PopupParams = std::make_shared<AsyncPopupParams>(ContentType);
    Initialize(*PopupParams);
    if (!CheckRequiredConditions(async)) {
        Close();
        return false;
    }
    if (PopupParams->ShowLoadingOverlay)
        if (OverlayManager* overlays = Nav::Overlay())
            overlays->Open(
                std::make_shared<OverlayParams>(PopupParams->LoadingOverlayContentType, false, false, false));
    // With -1 the deadline is the largest time, which the timer's comparison never passes; with 5
    // it is five seconds from now.
    _toBeClosedAt = PopupParams->WaitTimeInSeconds == -1
                        ? engine::WallTime::max()
                        : engine::Time::UtcNow() + std::chrono::seconds(PopupParams->WaitTimeInSeconds);
    InitiateAsyncOperations();
    return true;
}

void AsyncPopupView::InitiateAsyncOperations() {
    engine::Routine timer = WaitTimer();
    _waitTimerKey = CoroutineController::GenerateKey(timer);
    CoroutineController::StartCoroutine(std::move(timer), _waitTimerKey);

    engine::Routine content = InitializeContent();
    _contentRoutineKey = CoroutineController::GenerateKey(content);
    CoroutineController::StartCoroutine(std::move(content), _contentRoutineKey, false,
                                        engine::WhileAlive(*this, [this](bool stopped) {
                                            // A stopped routine must not open the popup, so only a
                                            // natural end continues.
                                            if (!stopped) OnContentInitialized();
                                        }));
}

void AsyncPopupView::OnContentInitialized() {
    StopIfRegistered(_waitTimerKey);
    _contentInitialized = true;
    OverlayManager* overlays = Nav::Overlay();
    // Only the loading overlay is waited for: another overlay's close would never be the one awaited.
    if (PopupParams->ShowLoadingOverlay && overlays &&
        overlays->CompareActiveContentType(PopupParams->LoadingOverlayContentType)) {
        // The subscription is made before Close, so a Closed event raised during that call is
        // still caught.
        engine::ObjectRef<AsyncPopupView> self(this);
        _overlayClosed = engine::Subscription(overlays->Closed, [self](const std::string& contentType) {
            if (self) self->OnLoadingPopupClosed(contentType);
        });
        overlays->Close();
        return;
    }
    OnLoadingPopupClosed(PopupParams->LoadingOverlayContentType);
}

void AsyncPopupView::OnLoadingPopupClosed(const std::string& contentType) {
    // Other overlays' closes are ignored and leave the subscription waiting.
    if (!PopupParams || contentType != PopupParams->LoadingOverlayContentType) return;
    _overlayClosed.Reset();
    if (_contentInitialized) PopupView::OpenPopup(PopupParams);
}

void AsyncPopupView::OnOpened() {
    PopupView::OnOpened();
    _popupOpened = true;
}

void AsyncPopupView::CloseButtonClicked() {
    if (_popupOpened) PopupView::CloseButtonClicked();
}

void AsyncPopupView::ClosePopup() {
    // While content is loading, closing also has to stop both routines; otherwise the content
    // routine could finish and open the closed popup.
    if (!_contentInitialized) {
        StopAsyncOperations();
        OverlayManager* overlays = Nav::Overlay();
        // Another screen's overlay stays: only the loading overlay belongs to this popup.
        if (overlays && PopupParams &&
            overlays->CompareActiveContentType(PopupParams->LoadingOverlayContentType))
            overlays->Close();
    }
    PopupView::ClosePopup();
    _contentInitialized = false;
}

bool AsyncPopupView::CheckRequiredConditions(std::shared_ptr<AsyncPopupParams> /*params*/) {
    return true;
}

engine::Routine AsyncPopupView::InitializeContent() {
    co_yield nullptr;
}

void AsyncPopupView::OnDestroy() {
    StopAsyncOperations();
    PopupView::OnDestroy();
}

void AsyncPopupView::StopAsyncOperations() {
    StopIfRegistered(_contentRoutineKey);
    StopIfRegistered(_waitTimerKey);
}

engine::Routine AsyncPopupView::WaitTimer() {
    while (true) {
        if (engine::Time::UtcNow() > _toBeClosedAt) {
            _log.Info("Waiting timer has finished. Closing popup!");
            ClosePopup();
            co_return;
        }
        // The wait uses real time like the deadline, so a changed time scale does not stretch it;
        // the close may lag the deadline by about 0.1 seconds.
        co_yield engine::WaitForSecondsRealtime{kWaitCheckSeconds};
    }
}
