#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class CanvasScaler;
class RectTransform;
class ScrollRect;
struct PointerEventData;
}  // namespace engine::ui

class BottomTabButtonsElement;
class CarouselPage;

// The main menu's horizontal carousel of full-screen pages. It snaps to the nearest page when a
// drag ends, and hides the pages the scene switches off, with their tab buttons.
class NewCarouselSlider : public engine::Component {
public:
    // Set with the scene, before the slider wakes.
    struct SceneValues {
        engine::ui::CanvasScaler* scaler = nullptr;
        engine::ui::RectTransform* viewRoot = nullptr;
        engine::ui::RectTransform* contentRoot = nullptr;
        engine::ui::ScrollRect* scroller = nullptr;
        BottomTabButtonsElement* bottomTabButtonsElement = nullptr;
        std::vector<CarouselPage*> pages;
        CarouselPage* shopPage = nullptr;
        CarouselPage* leaderboardPage = nullptr;
        CarouselPage* gamePage = nullptr;
        CarouselPage* skinShopPage = nullptr;
    };
    void SetSceneValues(SceneValues values);

    engine::Event<int> SnappingToPage;
    engine::Event<int> OpeningPage;
    engine::Event<int> SnappedToPage;
    engine::Event<float> ManualScroll;
    // A page starts to come into view: opened, or the one a drag snaps to.
    engine::Event<CarouselPage*> PageComingIntoView;

    struct PageSwitch {
        CarouselPage* page = nullptr;
        bool enabled = false;
    };

    bool DisableAnimations = false;
    bool PageOpenFinished = false;

    CarouselPage* ShopPage() const { return _shopPage; }
    CarouselPage* LeaderboardPage() const { return _leaderboardPage; }
    CarouselPage* GamePage() const { return _gamePage; }
    CarouselPage* SkinShopPage() const { return _skinShopPage; }
    const std::vector<CarouselPage*>& Pages() const { return _pages; }
    const std::vector<float>& PagePositions() const { return _pagePositions; }
    int PageIndex() const { return _pageIndex; }
    CarouselPage* CurrentActivePage() const { return _activePage; }

    // The game page's index in the enabled pages.
    int InitialPage() const;
    // Whether the game page is the focused page.
    bool ActivePage() const;

    void OpenPage(CarouselPage* page);
    void ForceOpenPage(CarouselPage* page);
    bool IsActivePage(const CarouselPage* page) const;
    float GetHorizontalScrollForPage(int pageIndex) const;

    void BeginDrag(engine::ui::PointerEventData& eventData);
    void OnDrag(engine::ui::PointerEventData& eventData);
    void DragEnd(engine::ui::PointerEventData& eventData);

    void TogglePage(bool isPageEnabled, CarouselPage* page);
    // Shows or hides one page and lays the pages out again.
    void SetPageEnabled(CarouselPage* page, bool enabled);
    void SetValues();
    // Called by the scene once the game's data has loaded, after the slider started: switches the
    // pages, opens the game page and lets the player swipe when swipeEnabled.
    void Initialize(const std::vector<PageSwitch>& switches, bool swipeEnabled);
    void AssignButtonWeight();
    void SnapTween(CarouselPage* page);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGamePauseStatusChanged(bool paused);
    int IndexOf(const CarouselPage* page) const;
    float ScrollPosition() const;
    void SetScrollPosition(float value);

    engine::Subscription _pauseStateChanged;

    engine::ui::CanvasScaler* _scaler = nullptr;
    engine::ui::RectTransform* _viewRoot = nullptr;
    engine::ui::RectTransform* _contentRoot = nullptr;
    engine::ObjectRef<engine::ui::ScrollRect> _scroller;
    BottomTabButtonsElement* _bottomTabButtonsElement = nullptr;
    std::vector<CarouselPage*> _pages;
    CarouselPage* _shopPage = nullptr;
    CarouselPage* _leaderboardPage = nullptr;
    CarouselPage* _gamePage = nullptr;
    CarouselPage* _skinShopPage = nullptr;
    glm::vec2 _size{0.0f};
    glm::vec2 _position{0.0f};
    int _pageIndex = -1;
    float _currentFocus = 0.0f;
    float _scaleFactor = 1.0f;
    float _pagePositionInterval = 1.0f;
    bool _firstTimeOpen = true;
    bool _forceOpenPage = false;
    CarouselPage* _activePage = nullptr;
    std::vector<float> _pagePositions;
    bool _isFirstTimeEnabled = true;
};
