#pragma once

#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "leaderboards/LeaderboardParams.h"
#include "leaderboards/LeaderboardTabs.h"
#include "navigation/AsyncPopupView.h"

class Leaderboard;

// The leaderboards in a popup that opens only once fresh data has come, behind the loading overlay.
// Without a connection or leaderboards, or when the data does not come in time, the no-internet
// overlay shows instead. An ending leaderboard closes it.
class LeaderboardPopup : public AsyncPopupView {
public:
    using PopupView::Open;

    // Set with the scene.
    void SetSceneValues(TabControl* tabControl, const engine::ObjectTemplate* leaderboardElementPrefab);

    void Open(std::shared_ptr<::PopupParams> params) override;
    void OnOpened() override;
    void Close() override;

    const LeaderboardTabs& Tabs() const { return _tabs; }

protected:
    bool CheckRequiredConditions(std::shared_ptr<AsyncPopupParams> params) override;
    engine::Routine InitializeContent() override;

private:
    void OnLeaderboardExpired(Leaderboard& leaderboard);
    void OnDataReceived(int request, bool succeed, const std::optional<LeaderboardParamsList>& data);
    static void ShowNoInternet();
    // Closes the loading popup, then shows the no-internet overlay.
    static void CloseWithNoInternet();

    LeaderboardTabs _tabs;
    bool _initialized = false;
    bool _requestCompleted = false;
    bool _requestFailed = false;
    // Answers of earlier openings are dropped.
    int _request = 0;
    engine::Subscription _leaderboardExpired;
};
