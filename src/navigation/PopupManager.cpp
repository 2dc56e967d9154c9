/*
 * Collects popup requests in a waiting list and lets a coroutine open them when the panel, the
 * tutorial flag and the panel-change flag permit. Register adds an entry and restarts that
 * coroutine; closing a popup restarts it too, which is how the list moves on. If the panel does
 * not allow the popup, or its animations are still running, the coroutine ends and a one-time
 * subscription starts it again later. The direct Open skips these checks but shares the view,
 * sorting order and background handling.
 */
#include "navigation/PopupManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/CoroutineController.h"
#include "core/RuntimeTypeName.h"
#include "engine/ui/Canvas.h"
#include "navigation/IPanelAnimationsHandler.h"
#include "navigation/Nav.h"
#include "navigation/PanelManager.h"

namespace {

bool Contains(const ListContainer& list, const std::string& contentType) {
    return std::find(list.List.begin(), list.List.end(), contentType) != list.List.end();
}

}  // namespace

void PopupManager::SetPanelAllowList(const std::string& panelContentType, ListContainer popupContentTypes) {
    // The map holds the allowed types in spite of its name, and IsBlacklisted inverts it. An
    // earlier list is replaced; an empty one blocks every type on that panel, whereas a missing
    // one blocks none.
    _panelBlackListDictionary[panelContentType] = std::move(popupContentTypes);
}

void PopupManager::SetNoDuplicateList(ListContainer popupContentTypes) {
    _noDuplicateList = std::move(popupContentTypes);
}

void PopupManager::Start() {
    ContentManagerBase::Start();
    // Without a canvas the parent order stays 0, so popups get order 5; a canvas at 10 gives 15.
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) _parentOrder = canvas->SortingOrder();
}

void PopupManager::OnDestroy() {
    StopOpening();
}

PanelView* PopupManager::ActivePanel() {
    PanelManager* panels = Nav::Panel();
    return panels ? panels->ActivePanelView() : nullptr;
}

void PopupManager::Register(std::shared_ptr<PopupParams> params) {
    if (!params) return;
    Log.Debug("REGISTER POPUP: " + RuntimeTypeName(typeid(*params)));
    // A reference into the record, so it must not be used after the record is moved into the list.
    const std::string& contentType = params->ContentType;
    if (Contains(_noDuplicateList, contentType) &&
        (CompareActiveContentType(contentType) || _waitStackQueue.CheckIfExists(params))) {
        Log.Error("Same content with type " + contentType + " exists in queue. Discarding...");
        return;
    }
    // Listeners run before the entry is in the list, so ExistsInQueue does not yet count it.
    IncomingPopupScreen.Raise();
    // A request that cannot open now is pushed on the stack side, whatever navigation type the
    // caller chose; the record itself is changed. False is passed so that this test does not
    // subscribe to the panel or stop the routine.
    if (IsBlacklisted(params) || !ShouldOpen(false)) params->NavigationType = NavigationType::Stack;
    if (params->NavigationType == NavigationType::Stack)
        _waitStackQueue.Push(std::move(params));
    else
        _waitStackQueue.Enqueue(std::move(params));
    RestartOpening(false);
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType,
                            PopupParams::OpeningAnimation customOpeningAnimation) {
    Register(std::make_shared<PopupParams>(contentType, navigationType, std::move(customOpeningAnimation)));
}

PopupView* PopupManager::Open(std::shared_ptr<PopupParams> params) {
    if (!Initialize(params)) return nullptr;
    PopupView* view = ActivePopupView();
    if (!view) return nullptr;
    // Written before OpenPopup, which receives the record and can read the order from it.
    params->SortingOrder = CurrentOrder();
    if (!view->OpenPopup(params)) return nullptr;
    UpdateBackground(params->ShowBackgroundImage);
    return view;
}

PopupView* PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
    return Open(std::make_shared<PopupParams>(contentType, navigationType));
}

void PopupManager::Close(const std::string& contentType) {
    // With no active view the request still goes through to Close; it is refused only when a
    // different popup is active.
    if (!ActiveView() || CompareActiveContentType(contentType))
        Close();
    else
        Log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::Close() {
    Log.Debug("Closing...");
    ContentManagerBase::Close();
    if (PopupView* view = ActivePopupView()) {
        Log.Warning("Closing active view...", "Close");
        view->ClosePopup();
    }
}

void PopupManager::CloseNow(const std::string& contentType) {
    if (!ActiveView() || CompareActiveContentType(contentType))
        CloseNow();
    else
        Log.Warning("Popup is NOT active: " + contentType);
}

void PopupManager::CloseNow() {
    Log.Debug("Closing Now!");
    ContentManagerBase::Close();
    if (PopupView* view = ActivePopupView()) {
        Log.Warning("Closing active view Now!", "Close");
        view->ClosePopupNow();
    }
}

void PopupManager::CloseButtonClicked() {
    if (PopupView* view = ActivePopupView())
        view->CloseButtonClicked();
    else
        Log.Error("ActivePopupView is NULL!");
}

void PopupManager::ContentClosed(bool isSuccess) {
    ContentManagerBase::ContentClosed(isSuccess);
    // Deferred, so both steps judge the active view as it stands after the base handler. If
    // another popup may open, the background stays on, or is turned on, between the two.
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        UpdateBackground(true);
        RestartOpening(false);
    });
}

PopupView* PopupManager::ActivePopupView() const {
    return dynamic_cast<PopupView*>(ActiveView());
}

PopupView* PopupManager::GetPopupView(const std::string& contentType) const {
    const DefinitionMap& definitions = Definitions();
    const auto found = definitions.find(contentType);
    return found == definitions.end() ? nullptr : dynamic_cast<PopupView*>(found->second.Get());
}

bool PopupManager::ExistsInQueue(const std::string& contentType) const {
    // Looks at waiting entries only; a popup already open is not counted.
    return std::any_of(_waitStackQueue.begin(), _waitStackQueue.end(),
                       [&](const auto& entry) { return entry && entry->ContentType == contentType; });
}

void PopupManager::SetRaycastBlockerActive(bool active) {
    if (PopupRaycastBlocker) PopupRaycastBlocker->SetActive(active);
}

bool PopupManager::IsBlacklisted(const std::shared_ptr<PopupParams>& params) const {
    if (!params) return false;
    const PanelView* panel = ActivePanel();
    if (!panel) return false;
    // With the list {A} for the active panel, A gives false and B gives true. A null record, no
    // active panel or no list for it also gives false.
    const auto found = _panelBlackListDictionary.find(panel->ContentType);
    if (found == _panelBlackListDictionary.end()) return false;
    return !Contains(found->second, params->ContentType);
}

bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
    const bool free = !BlockedByTutorial && ShouldOpenPopup;
    const std::shared_ptr<PopupParams> front = _waitStackQueue.PeekStack();
    // ForceShow overrides the panel's list, and an already active popup, but not the tutorial
    // block or a panel change under way.
    if (free && front && front->ForceShow) return true;
    if (ActiveView() && IsBlacklisted(std::dynamic_pointer_cast<PopupParams>(ActiveParams()))) {
        if (shouldRegisterForPanelOpen) HoldForPanel();
        return false;
    }
    const bool frontHeld = IsBlacklisted(front);
    if (shouldRegisterForPanelOpen && frontHeld) {
        HoldForPanel();
        return false;
    }
    // An empty list has a null front, which is not held, so the result is then simply free. The
    // opening routine relies on this to reach its empty-list branch.
    return free && !frontHeld;
}

void PopupManager::HoldForPanel() {
    // Nothing will open until another panel does, so the interface below must accept touches
    // meanwhile.
    SetRaycastBlockerActive(false);
    if (PanelManager* panels = Nav::Panel()) {
        engine::ObjectRef<PopupManager> self(this);
        _panelOpened = engine::Subscription(panels->Opened, [self](const std::string& contentType) {
            if (self) self->PanelOnOpened(contentType);
        });
    }
    // Reached from OpenFromQueue, this stops the very routine that is running; PanelOnOpened
    // starts a fresh one.
    StopOpening();
}

void PopupManager::PanelOnOpened(const std::string& /*contentType*/) {
    // The subscription serves one opening; the restarted routine subscribes again if the new panel
    // also holds the front entry.
    _panelOpened.Reset();
    RestartOpening(false);
}

void PopupManager::OnAllPanelAnimationsFinished(bool /*isSkipped*/) {
    _panelAnimationsFinished.Reset();
    // True skips the animation test, so the new routine does not wait for the same animations
    // again.
    RestartOpening(true);
}

void PopupManager::UpdateBackground(bool showBackgroundImage) {
    engine::ui::Image* background = BackgroundImage.Get();
    // Nothing is open and nothing can follow, so the colour saved when the background was last off
    // is put back and input is freed.
    if (!ActiveView() && (IsQueueStackEmpty() || !ShouldOpen(false))) {
        if (background) background->SetColor(_initialBackgroundColor);
        SetRaycastBlockerActive(false);
        if (background) background->gameObject().SetActive(false);
        return;
    }
    // A background already on is left alone, even for a popup that asks for none. This also keeps
    // a colour changed while it was showing from replacing the saved one.
    if (!background || background->gameObject().ActiveSelf()) return;
    _initialBackgroundColor = background->GetColor();
    if (showBackgroundImage) background->gameObject().SetActive(true);
}

void PopupManager::RestartOpening(bool skipAnimations) {
    // The shared key is what lets StopOpening find the routine.
    CoroutineController::StartCoroutine(OpenFromQueue(skipAnimations), OpeningRoutineKey, true);
}

void PopupManager::StopOpening() {
    if (CoroutineController::Coroutines().contains(OpeningRoutineKey))
        CoroutineController::StopCoroutine(OpeningRoutineKey);
}

engine::Routine PopupManager::OpenFromQueue(bool skipAnimations) {
    while (true) {
        bool shouldOpen = false;
        do {
            shouldOpen = ShouldOpen(true);
            // Yields at least once even when opening is allowed at once, so a popup opens no
            // earlier than the end of the frame.
            co_yield engine::WaitForEndOfFrame{};
        } while (!shouldOpen);
        // Only one popup at a time: the entry stays in the list, and ContentClosed restarts the
        // routine.
        if (ActiveView()) co_return;
        if (!skipAnimations) {
            auto* handler = dynamic_cast<IPanelAnimationsHandler*>(ActivePanel());
            if (handler && !handler->IsAnimationsFinished()) {
                engine::ObjectRef<PopupManager> self(this);
                _panelAnimationsFinished =
                    engine::Subscription(handler->AllAnimationsFinished, [self](bool isSkipped) {
                        if (self) self->OnAllPanelAnimationsFinished(isSkipped);
                    });
                co_return;
            }
        }
        if (IsQueueStackEmpty()) {
            SetRaycastBlockerActive(false);
            AllPopupsClosed.Raise();
            co_return;
        }
        SetRaycastBlockerActive(true);
        // With two entries waiting and no definition for the first, the first is dropped and the
        // loop goes on to the second. An active view ends the routine even if Open returned null.
        if (Open(_waitStackQueue.Pop()) || ActiveView()) co_return;
        // No view took the entry (no definition): it is dropped, input is freed, the next one may open.
        SetRaycastBlockerActive(false);
    }
}
