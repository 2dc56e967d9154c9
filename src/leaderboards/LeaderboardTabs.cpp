/*
 * Builds and refreshes the tabs of a leaderboard screen from LeagueData. InitTabControl rebuilds
 * the panels only when the count differs from LastCount, then selects the remembered tab and
 * captions the tabs by mode. Tabs and LeagueData are matched by index, so LeagueData has to be in
 * its final order before that call.
 */
#include "leaderboards/LeaderboardTabs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "leaderboards/LeaderboardElement.h"
#include "leaderboards/LeaderboardMode.h"
#include "navigation/TabControl.h"
#include "navigation/TabItem.h"

void LeaderboardTabs::SetSceneValues(TabControl* tabControl,
                                     const engine::ObjectTemplate* leaderboardElementPrefab) {
    _tabControl = tabControl;
    _leaderboardElementPrefab = leaderboardElementPrefab;
}

void LeaderboardTabs::SortByMode(LeaderboardParamsList& data) {
    // Higher mode values come first. A null slot counts as -1, and equal modes keep their order.
    std::stable_sort(data.begin(), data.end(), [](const auto& a, const auto& b) {
        const int first = a ? a->Mode : -1;
        const int second = b ? b->Mode : -1;
        return first > second;
    });
}

void LeaderboardTabs::SetTableTexts(TabItem& tab, int mode) {
    const char* caption = nullptr;
    switch (static_cast<LeaderboardMode>(mode)) {
        case LeaderboardMode::General:
            caption = "World";
            break;
        case LeaderboardMode::Regional:
            caption = "Region";
            break;
        case LeaderboardMode::League:
            caption = "League";
            break;
    }
    // The switch has no default, so an unlisted mode arrives here with a null caption.
    if (!caption) {
        engine::Log::Warning("INVALID TAB INDEX.");
        return;
    }
    if (tab.TabText) tab.TabText->SetText(caption);
}

void LeaderboardTabs::InitTabControl() {
    TabControl* control = _tabControl.Get();
    // Returns before LastCount is touched, so a later call with everything set still builds the
    // tabs.
    if (!control || !LeagueData || !_leaderboardElementPrefab) return;
    const int count = static_cast<int>(LeagueData->size());
    if (LastCount != count) {
        if (!_leaderboardElements.empty()) {
            _leaderboardElements.clear();
            control->Clear();
        }
        for (LeaderboardElement* element :
             control->Initialize<LeaderboardElement>(count, *_leaderboardElementPrefab))
            _leaderboardElements.emplace_back(element);
        LastCount = count;
    }
    // The list may have shrunk since the tab was remembered: index 2 with 2 tabs becomes 1. The
    // inner max keeps the upper bound at 0 for an empty list, as clamp needs low <= high.
    LastActiveTabIndex = std::clamp(LastActiveTabIndex, 0, std::max(0, count - 1));
    control->SelectTab(LastActiveTabIndex);
    const auto& tabs = control->GetTabItems();
    // Reused tabs are captioned again too, since modes can change while the count stays the same.
    for (std::size_t i = 0; i < tabs.size() && i < LeagueData->size(); ++i) {
        const auto& data = (*LeagueData)[i];
        if (TabItem* tab = tabs[i].Get()) SetTableTexts(*tab, data ? data->Mode : -1);
    }
}

int LeaderboardTabs::GetActiveTab() const {
    const TabControl* control = _tabControl.Get();
    return control ? control->GetActiveTab() : 0;
}

LeaderboardElement* LeaderboardTabs::ActiveElement() const {
    const int index = GetActiveTab();
    // GetActiveTab gives 0 without a control, which is already out of range while no panels are
    // built.
    if (index < 0 || index >= static_cast<int>(_leaderboardElements.size())) return nullptr;
    return _leaderboardElements[static_cast<std::size_t>(index)].Get();
}
