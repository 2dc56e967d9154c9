/*
 * Loads leaderboard data before the popup shows its tabs. InitializeContent sends the request and
 * waits frame by frame, while OnDataReceived, called by the controller, stores the sorted data and
 * sets the flag that ends the wait. Open then hands the data to the tab elements and subscribes to
 * expiry; Close drops that subscription. The request number and the two flags are the state that
 * the routine and the callback share.
 */
#include "leaderboards/LeaderboardPopup.h"

#include "ads/OstAdController.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "gamedata/LeaderboardConfig.h"
#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardElement.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/OverlayManager.h"
#include "navigation/PopupManager.h"
#include "services/InternetConnectionController.h"

void LeaderboardPopup::SetSceneValues(TabControl* tabControl,
                                      const engine::ObjectTemplate* leaderboardElementPrefab) {
    _tabs.SetSceneValues(tabControl, leaderboardElementPrefab);
}

bool LeaderboardPopup::CheckRequiredConditions(std::shared_ptr<AsyncPopupParams> /*params*/) {
    if (InternetConnectionController::HasConnection() && LeaderboardControllerOmbra::IsEnabled()) return true;
    ShowNoInternet();
    return false;
}

engine::Routine LeaderboardPopup::InitializeContent() {
    // Cleared before the request goes out: a flag left from an earlier opening would end the wait
    // at once.
    _requestCompleted = false;
    _requestFailed = false;
    // The callback carries this number. If answer 1 arrives after request 2 has started, 1 != 2
    // and OnDataReceived ignores it.
    const int request = ++_request;
    // Without a controller no request is sent, and the loop below runs until the timeout closes
    // the popup.
    if (LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance())
        controller->GetLeaderboardData(
            engine::WhileAlive(
                *this,
                [this, request](bool succeed, const std::optional<LeaderboardParamsList>& data) {
                    OnDataReceived(request, succeed, data);
                }),
            true, LeaderboardDataOmbra::Instance().LeagueIds().Values());
    float waited = 0.0f;
    while (!_requestCompleted) {
        // A failed answer has already closed the popup, which stopped this routine.
        if (_requestFailed) co_return;
        co_yield nullptr;
        // Unscaled time, so a paused or slowed game clock cannot hold off the timeout.
        waited += engine::Time::UnscaledDeltaTime();
        if (waited >= LeaderboardConfig::Instance().LeaderboardDataReceiveTimeout()) {
            CloseWithNoInternet();
            co_return;
        }
    }
}

void LeaderboardPopup::OnDataReceived(int request, bool succeed,
                                      const std::optional<LeaderboardParamsList>& data) {
    if (request != _request || _requestCompleted || _requestFailed) return;
    if (!succeed || !data) {
        _requestFailed = true;
        CloseWithNoInternet();
        return;
    }
    _tabs.LeagueData = *data;
    // Open pairs elements and data by index, so this order decides which tab gets which
    // leaderboard.
    LeaderboardTabs::SortByMode(*_tabs.LeagueData);
    _requestCompleted = true;
}

void LeaderboardPopup::Open(std::shared_ptr<::PopupParams> params) {
    PopupView::Open(std::move(params));
    _tabs.InitTabControl();
    _initialized = true;
    const auto& elements = _tabs.Elements();
    // Stops at the shorter list: with three elements and two leaderboards, the third element is
    // not initialized here.
    for (std::size_t i = 0; _tabs.LeagueData && i < elements.size() && i < _tabs.LeagueData->size(); ++i)
        if (LeaderboardElement* element = elements[i].Get()) element->Initialize((*_tabs.LeagueData)[i]);
    gameObject().SetActive(true);
    if (LeaderboardElement* active = _tabs.ActiveElement()) active->OnTabOpened();
    if (OstAdController* ads = OstAdController::Instance()) ads->ToggleBannerVisibility(false);
    IsSuccess = false;
    _leaderboardExpired =
        engine::Subscription(KorLeaderboardController::LeaderboardExpired,
                             [this](Leaderboard& expired) { OnLeaderboardExpired(expired); });
}

void LeaderboardPopup::OnOpened() {
    AsyncPopupView::OnOpened();
    for (const auto& element : _tabs.Elements())
        if (element && element->IsAvailable()) element->InitPlayerCellClone();
}

void LeaderboardPopup::Close() {
    // A close during the very first load comes before the tabs are set up, so there is no active
    // tab to remember.
    if (_initialized) _tabs.RememberActiveTab();
    PopupView::Close();
    _leaderboardExpired.Reset();
}

void LeaderboardPopup::OnLeaderboardExpired(Leaderboard& /*leaderboard*/) {
    if (PopupManager* popups = Nav::Popup()) popups->Close();
}

void LeaderboardPopup::ShowNoInternet() {
    if (OverlayManager* overlays = Nav::Overlay()) overlays->Open(ContentTypes::NoInternetOverlay);
}

void LeaderboardPopup::CloseWithNoInternet() {
    if (PopupManager* popups = Nav::Popup()) popups->CloseAndDo(&ShowNoInternet);
}
