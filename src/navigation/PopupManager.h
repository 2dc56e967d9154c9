#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/OstLog.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "navigation/ContentManagerBase.h"
#include "navigation/ListContainer.h"
#include "navigation/NavigationType.h"
#include "navigation/PanelView.h"
#include "navigation/PopupParams.h"
#include "navigation/PopupParamsEqual.h"
#include "navigation/PopupView.h"
#include "navigation/StackQueue.h"

// Keeps the popup waiting list and opens one popup at a time, when the active panel allows its type
// and no panel change is under way; dims the screen behind popups.
class PopupManager : public ContentManagerBase {
public:
    static inline const std::string OpeningRoutineKey = "PopupManager.OpenFromQueue";
    static constexpr int kSortingOrderOffset = 5;

    // Raised for every accepted request.
    engine::Event<> IncomingPopupScreen;
    // Raised each time the opening routine finds nothing left to open.
    engine::Event<> AllPopupsClosed;

    // The dimming background behind popups.
    engine::ObjectRef<engine::ui::Image> BackgroundImage;
    // Blocks touches on the interface below while a popup is being opened.
    engine::ObjectRef<engine::GameObject> PopupRaycastBlocker;
    // While true no popup opens.
    bool BlockedByTutorial = false;
    // False while a panel change is under way.
    bool ShouldOpenPopup = true;

    // The popup types that may open over a panel; a panel without an entry allows every popup.
    void SetPanelAllowList(const std::string& panelContentType, ListContainer popupContentTypes);
    // Popup types of which at most one may be open or waiting at a time.
    void SetNoDuplicateList(ListContainer popupContentTypes);

    void Register(std::shared_ptr<PopupParams> params);
    void Register(const std::string& contentType, NavigationType navigationType = NavigationType::Stack,
                  PopupParams::OpeningAnimation customOpeningAnimation = {});

    // Opens at once, bypassing the waiting list.
    PopupView* Open(std::shared_ptr<PopupParams> params);
    PopupView* Open(const std::string& contentType, NavigationType navigationType = NavigationType::Stack);

    void Close(const std::string& contentType);
    void Close() override;
    void CloseNow(const std::string& contentType);
    void CloseNow();
    void CloseButtonClicked();
    void ContentClosed(bool isSuccess) override;

    PopupView* ActivePopupView() const;
    PopupView* GetPopupView(const std::string& contentType) const;
    int CurrentOrder() const { return _parentOrder + kSortingOrderOffset; }

    bool IsQueueStackEmpty() const { return _waitStackQueue.Count() == 0; }
    void EmptyQueue() { _waitStackQueue.Clear(); }
    bool ExistsInQueue(const std::string& contentType) const;

    void SetRaycastBlockerActive(bool active);
    bool IsBlacklisted(const std::shared_ptr<PopupParams>& params) const;
    // With the flag, a front entry or active popup the panel does not allow holds the list until
    // the next panel has opened.
    bool ShouldOpen(bool shouldRegisterForPanelOpen = false);
    void UpdateBackground(bool showBackgroundImage = true);
    void PanelOnOpened(const std::string& contentType);
    void OnAllPanelAnimationsFinished(bool isSkipped);

protected:
    void Start() override;
    void OnDestroy() override;

    OstLog Log{"PopupManager", DebugLevels::Info};

private:
    engine::Routine OpenFromQueue(bool skipAnimations);
    void RestartOpening(bool skipAnimations);
    void StopOpening();
    void HoldForPanel();
    static PanelView* ActivePanel();

    std::map<std::string, ListContainer> _panelBlackListDictionary;
    ListContainer _noDuplicateList;
    engine::Color _initialBackgroundColor;
    StackQueue<std::shared_ptr<PopupParams>, PopupParamsEqual> _waitStackQueue;
    int _parentOrder = 0;
    engine::Subscription _panelOpened;
    engine::Subscription _panelAnimationsFinished;
};
