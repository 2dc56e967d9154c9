#pragma once

#include <optional>
#include <vector>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "leaderboards/LeaderboardParams.h"

class LeaderboardElement;
class TabControl;
class TabItem;

// The tabs of a leaderboard screen, one per leaderboard in LeagueData: built from the tab template
// when their number changes, reused otherwise, captioned by mode, and the tab chosen last selected
// again. The carousel page and the leaderboard popup each hold one.
class LeaderboardTabs {
public:
    // Set with the scene.
    void SetSceneValues(TabControl* tabControl, const engine::ObjectTemplate* leaderboardElementPrefab);

    // Sorted by mode, the League first; a slot without a leaderboard last.
    static void SortByMode(LeaderboardParamsList& data);
    // "World", "Region" or "League"; another mode leaves the caption and warns.
    static void SetTableTexts(TabItem& tab, int mode);

    void InitTabControl();
    // The index the tab control reports now; 0 without tabs.
    int GetActiveTab() const;
    void RememberActiveTab() { LastActiveTabIndex = GetActiveTab(); }
    // The panel of the active tab, if any.
    LeaderboardElement* ActiveElement() const;
    const std::vector<engine::ObjectRef<LeaderboardElement>>& Elements() const {
        return _leaderboardElements;
    }

    std::optional<LeaderboardParamsList> LeagueData;
    int LastActiveTabIndex = 0;
    int LastCount = 0;

private:
    engine::ObjectRef<TabControl> _tabControl;
    const engine::ObjectTemplate* _leaderboardElementPrefab = nullptr;
    std::vector<engine::ObjectRef<LeaderboardElement>> _leaderboardElements;
};
