/*
 * Shows the leaderboards page by asking the controller for data and passing the answer to the
 * tabs. SetView starts each request, whether the page was enabled, snapped into view or told that
 * a leaderboard ran out. OnDataReceived stores and sorts the answer, sets up the tabs and then
 * fills their elements. The stored LeagueData outlives a request, so later redraws can fall back
 * on it.
 */
#include "leaderboards/LeaderboardCarouselElement.h"

#include "leaderboards/LeaderboardControllerOmbra.h"
#include "leaderboards/LeaderboardDataOmbra.h"
#include "leaderboards/LeaderboardElement.h"
#include "navigation/NewCarouselSlider.h"

void LeaderboardCarouselElement::SetSceneValues(const SceneValues& values) {
    _notAvailableYetContainer = values.notAvailableYetContainer;
    _tabs.SetSceneValues(values.tabControl, values.leaderboardElementPrefab);
    _carouselSlider = values.carouselSlider;
    _myPage = values.myPage;
}

void LeaderboardCarouselElement::Awake() {
    if (NewCarouselSlider* slider = _carouselSlider.Get())
        _pageOpened = engine::Subscription(slider->SnappedToPage, [this](int page) { OnPageOpened(page); });
    _leaderboardExpired =
        engine::Subscription(KorLeaderboardController::LeaderboardExpired,
                             [this](Leaderboard& expired) { OnLeaderboardExpired(expired); });
    if (engine::GameObject* panel = _notAvailableYetContainer.Get()) panel->SetActive(true);
}

void LeaderboardCarouselElement::OnEnable() {
    SetView();
}

void LeaderboardCarouselElement::OnDisable() {
    // Makes the next snap to this page count as a fresh arrival, so OnPageOpened asks for data
    // again.
    _isActivePage = false;
}

void LeaderboardCarouselElement::SetView() {
    LeaderboardControllerOmbra* controller = LeaderboardControllerOmbra::Instance();
    if (!controller) return;
    controller->GetLeaderboardData(
        engine::WhileAlive(*this,
                           [this](bool succeed, const std::optional<LeaderboardParamsList>& data) {
                               OnDataReceived(succeed, data);
                           }),
        true, LeaderboardDataOmbra::Instance().LeagueIds().Values());
}

void LeaderboardCarouselElement::OnPageOpened(int /*pageNo*/) {
    const NewCarouselSlider* slider = _carouselSlider.Get();
    const bool wasActive = _isActivePage;
    _isActivePage = slider && slider->IsActivePage(_myPage.Get());
    if (_isActivePage) {
        // A drag on a list ends in a snap back to this same page; asking again then would redraw
        // the list at the player's row under the finger.
        if (!wasActive) SetView();
        // From here on, a snap that leaves this page inactive stores the active tab; before the
        // first showing there is none worth keeping.
        _initialized = true;
    } else if (_initialized) {
        _tabs.RememberActiveTab();
    }
}

void LeaderboardCarouselElement::OnDataReceived(bool succeed,
                                                const std::optional<LeaderboardParamsList>& data) {
    // The answer may come after the player has moved to another page; it is dropped, and returning
    // asks again.
    if (!_isActivePage) return;
    if (succeed && data) {
        if (engine::GameObject* panel = _notAvailableYetContainer.Get()) panel->SetActive(false);
        _tabs.LeagueData = *data;
        LeaderboardTabs::SortByMode(*_tabs.LeagueData);
    }
    // After a failed request the earlier data is drawn again; without any, the panel stays up.
    if (!_tabs.LeagueData) return;
    _tabs.InitTabControl();
    InitLeaderboardData();
}

void LeaderboardCarouselElement::InitLeaderboardData() {
    const auto& elements = _tabs.Elements();
    // Elements and entries are paired by index, so the data must already be sorted and the tabs
    // set up. With three elements and two entries, the third is left as it was. Callers make sure
    // LeagueData is set.
    for (std::size_t i = 0; i < elements.size() && i < _tabs.LeagueData->size(); ++i) {
        LeaderboardElement* element = elements[i].Get();
        if (!element) continue;
        element->Initialize((*_tabs.LeagueData)[i]);
        element->InitPlayerCellClone();
    }
    gameObject().SetActive(true);
    if (LeaderboardElement* active = _tabs.ActiveElement()) active->OnTabOpened();
}

void LeaderboardCarouselElement::OnLeaderboardExpired(Leaderboard& leaderboard) {
    _tabs.RememberActiveTab();
    if (_tabs.LeagueData) {
        for (auto& entry : *_tabs.LeagueData) {
            if (!entry || entry->Mode != leaderboard.Data.Mode) continue;
            // Marks the held entry and redraws at once, so the end shows without waiting for the
            // answer to the request below.
            entry->State = LeaderboardState::Expired;
            InitLeaderboardData();
            break;
        }
    }
    SetView();
}
