#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "leaderboards/LeaderboardParams.h"
#include "leaderboards/LeaderboardTabs.h"
#include "navigation/CarouselPage.h"

class CarouselPage;
class Leaderboard;
class NewCarouselSlider;

// The main menu's leaderboard page: one tab per leaderboard the player is in, asked for whenever the
// page comes into view and drawn only while the page is shown; a panel says the leaderboards are
// not there yet until the first answer.
class LeaderboardCarouselElement : public engine::Component {
public:
    // Set with the scene, before the page wakes.
    struct SceneValues {
        engine::GameObject* notAvailableYetContainer = nullptr;
        TabControl* tabControl = nullptr;
        const engine::ObjectTemplate* leaderboardElementPrefab = nullptr;
        NewCarouselSlider* carouselSlider = nullptr;
        CarouselPage* myPage = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    // Asks for the data again and redraws.
    void RefreshPage() { SetView(); }
    void SetView();

    const LeaderboardTabs& Tabs() const { return _tabs; }
    bool IsActivePage() const { return _isActivePage; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPageOpened(int pageNo);
    void OnLeaderboardExpired(Leaderboard& leaderboard);
    void OnDataReceived(bool succeed, const std::optional<LeaderboardParamsList>& data);
    void InitLeaderboardData();

    engine::ObjectRef<engine::GameObject> _notAvailableYetContainer;
    engine::ObjectRef<NewCarouselSlider> _carouselSlider;
    engine::ObjectRef<CarouselPage> _myPage;
    LeaderboardTabs _tabs;
    bool _isActivePage = false;
    bool _initialized = false;
    engine::Subscription _pageOpened;
    engine::Subscription _leaderboardExpired;
};
