/*
 * Scrolls a row of pages by a normalized position, 0 at the left end and 1 at the right, and
 * reports page changes through events. Start measures the viewport, Initialize chooses the pages,
 * and SetValues turns both into page sizes and stop positions, so it has to run before a page is
 * opened. OpenPage and DragEnd pick a page index and its stop, and SnapTween scrolls there. With
 * animation the index changes at once, while the active page changes only when the scroll arrives.
 */
#include "navigation/NewCarouselSlider.h"

#include <algorithm>
#include <cmath>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Screen.h"
#include "navigation/BottomTabButtonsElement.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "services/OstGmControllerBase.h"

namespace {
constexpr float kSnapSeconds = 0.25f;
constexpr float kPageOpenFinishedSeconds = 0.25f;
}  // namespace

void NewCarouselSlider::SetSceneValues(SceneValues values) {
    _scaler = values.scaler;
    _viewRoot = values.viewRoot;
    _contentRoot = values.contentRoot;
    _scroller = values.scroller;
    _bottomTabButtonsElement = values.bottomTabButtonsElement;
    _pages = std::move(values.pages);
    _shopPage = values.shopPage;
    _leaderboardPage = values.leaderboardPage;
    _gamePage = values.gamePage;
    _skinShopPage = values.skinShopPage;
}

int NewCarouselSlider::InitialPage() const {
    return IndexOf(_gamePage);
}

bool NewCarouselSlider::ActivePage() const {
    return IsActivePage(_gamePage);
}

void NewCarouselSlider::Awake() {
    _pauseStateChanged = engine::Subscription(OstGmControllerBase::PauseStateChanged,
                                              [this](bool paused) { OnGamePauseStatusChanged(paused); });
}

void NewCarouselSlider::OnDestroy() {
    // The handler captures this, so the subscription must end before the slider is gone.
    _pauseStateChanged.Reset();
    if (engine::ui::ScrollRect* scroller = _scroller.Get()) scroller->SetEnabled(false);
}

void NewCarouselSlider::OnEnable() {
    // The first enabling comes before Start has measured the viewport, so there is no size to lay
    // pages out with. Later ones repeat the layout and return to the active page.
    if (_isFirstTimeEnabled) {
        _isFirstTimeEnabled = false;
        return;
    }
    SetValues();
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        if (_contentRoot) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_contentRoot);
        if (_activePage) ForceOpenPage(_activePage);
    });
}

void NewCarouselSlider::Start() {
    // The screen height over the reference height wherever the screen is as wide as the reference's
    // shape or wider; a narrower screen scales by its width, so the scaler's own factor serves both.
    _scaleFactor = _scaler ? _scaler->ScaleFactorFor(glm::vec2(engine::Screen::Size())) : 1.0f;
    AssignButtonWeight();
    if (_viewRoot) {
        const auto corners = _viewRoot->WorldCorners();
        const glm::vec2 c0(corners[0]), c2(corners[2]);
        // Corners 0 and 2 lie opposite each other, so their difference is the viewport's size.
        // Dividing by the scale factor turns it into layout units: a width of 1080 at factor 1.5
        // makes each page 720 wide.
        _size = c2 / _scaleFactor - c0 / _scaleFactor;
        _position = (c2 + c0) / 2.0f;
    }
    if (_contentRoot) {
        _contentRoot->SetSizeWithCurrentAnchors(0, _size.x);
        _contentRoot->SetSizeWithCurrentAnchors(1, _size.y);
    }
}

void NewCarouselSlider::Initialize(const std::vector<PageSwitch>& switches, bool swipeEnabled) {
    for (const PageSwitch& pageSwitch : switches) TogglePage(pageSwitch.enabled, pageSwitch.page);
    SetValues();
    CoroutineController::DoAfterFixedUpdate(*this, [this, swipeEnabled] {
        engine::ui::ScrollRect* scroller = _scroller.Get();
        // The scroller is switched on for the opening whatever swipeEnabled says; the caller's
        // choice applies after the page has been requested.
        if (scroller) scroller->SetEnabled(true);
        ForceOpenPage(_gamePage);
        if (scroller) scroller->SetEnabled(swipeEnabled);
        // The wait equals the snap time, so the flag is set at about the moment the opening scroll
        // arrives.
        CoroutineController::DoAfterGivenTime(*this, kPageOpenFinishedSeconds,
                                              [this] { PageOpenFinished = true; });
    });
}

void NewCarouselSlider::TogglePage(bool isPageEnabled, CarouselPage* page) {
    if (!page) return;
    page->gameObject().SetActive(isPageEnabled);
    const auto found = std::find(_pages.begin(), _pages.end(), page);
    if (isPageEnabled && found == _pages.end()) _pages.push_back(page);
    if (!isPageEnabled && found != _pages.end()) _pages.erase(found);
    // An enabled page was appended at the end, and the sort moves it to its place. Pages with
    // equal order keep their sequence.
    std::stable_sort(_pages.begin(), _pages.end(), [](const auto* a, const auto* b) {
        return a->pageOrderFromLeft < b->pageOrderFromLeft;
    });
    // The hierarchy order has to match the list, because a page's index in the list also decides
    // its scroll position.
    for (int i = 0; i < static_cast<int>(_pages.size()); ++i) _pages[i]->transform().SetSiblingIndex(i);
    if (_bottomTabButtonsElement) _bottomTabButtonsElement->ToggleButton(isPageEnabled, page->pageButton);
}

void NewCarouselSlider::SetPageEnabled(CarouselPage* page, bool enabled) {
    TogglePage(enabled, page);
    SetValues();
}

void NewCarouselSlider::SetValues() {
    for (CarouselPage* page : _pages) {
        auto& rect = engine::ui::RectTransform::Ensure(page->gameObject());
        rect.SetSizeWithCurrentAnchors(0, _size.x);
        rect.SetSizeWithCurrentAnchors(1, _size.y);
        if (_contentRoot) page->transform().SetParent(&_contentRoot->transform(), false);
    }
    const int count = static_cast<int>(_pages.size());
    // Between n pages lie n - 1 steps: three pages give an interval of 0.5 and stops at 0, 0.5 and
    // 1. A single page takes 1, which avoids dividing by zero here and in DragEnd.
    _pagePositionInterval = count == 1 ? 1.0f : 1.0f / static_cast<float>(count - 1);
    _pagePositions.clear();
    for (int i = 0; i < count; ++i) _pagePositions.push_back(static_cast<float>(i) * _pagePositionInterval);
    if (_contentRoot) {
        // The content holds the pages side by side, so each page is one viewport wide.
        _contentRoot->SetSizeWithCurrentAnchors(0, _size.x * static_cast<float>(std::max(count, 1)));
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_contentRoot);
    }
    // Before the first page was reached there is nothing to return to.
    const int activeIndex = IndexOf(_activePage);
    if (activeIndex < 0) return;
    // Switching a page off can move the active one: at index 2 of four pages it stops at about
    // 0.67, and after a page to its left goes it is index 1 of three and stops at 0.5.
    _currentFocus = _pagePositionInterval * static_cast<float>(activeIndex);
    const bool disableAnimations = DisableAnimations;
    // A new layout should not show as a scroll, so animations are off for this one call and the
    // previous setting returns afterwards. The opening is forced because the stop can move while
    // the index stays the same.
    DisableAnimations = true;
    ForceOpenPage(_activePage);
    DisableAnimations = disableAnimations;
}

void NewCarouselSlider::AssignButtonWeight() {
    for (CarouselPage* page : _pages)
        if (page->pageButton) page->pageButton->buttonPositionFromLeft = page->pageOrderFromLeft;
}

void NewCarouselSlider::OpenPage(CarouselPage* page) {
    const int index = IndexOf(page);
    // The first opening starts from the left end, whatever position the scroller had before.
    if (_firstTimeOpen) {
        _firstTimeOpen = false;
        SetScrollPosition(0.0f);
    }
    if (index == _pageIndex && !_forceOpenPage) return;
    // The force lasts for one opening; after it, a plain request for the page already in focus is
    // ignored again.
    _forceOpenPage = false;
    _pageIndex = index;
    _currentFocus = _pagePositionInterval * static_cast<float>(index);
    if (DisableAnimations) {
        SetScrollPosition(_currentFocus);
        SnappedToPage.Raise(index);
        _activePage = page;
    } else {
        OpeningPage.Raise(index);
        SnapTween(page);
    }
    // Raised without waiting for the snap, so listeners can prepare the page while it is still
    // scrolling in.
    if (page) PageComingIntoView.Raise(page);
}

void NewCarouselSlider::ForceOpenPage(CarouselPage* page) {
    _forceOpenPage = true;
    OpenPage(page);
}

bool NewCarouselSlider::IsActivePage(const CarouselPage* page) const {
    // The index is -1 until a page has been opened and can lie past the end after pages were
    // removed; both count as not active.
    if (_pageIndex < 0 || _pageIndex >= static_cast<int>(_pages.size())) return false;
    return _pages[_pageIndex] == page;
}

float NewCarouselSlider::GetHorizontalScrollForPage(int pageIndex) const {
    return _pagePositionInterval * static_cast<float>(pageIndex);
}

void NewCarouselSlider::SnapTween(CarouselPage* page) {
    engine::ui::ScrollRect* scroller = _scroller.Get();
    if (!scroller) return;
    // A new snap replaces a running one; two tweens would otherwise write the same scroll position
    // with different targets.
    engine::Tweens::KillTweensOf(_scroller);
    // The slider or the page may be destroyed before the tween ends, so the completion callback
    // holds references it can test instead of plain pointers.
    engine::ObjectRef<NewCarouselSlider> self(this);
    engine::ObjectRef<CarouselPage> target(page);
    engine::Tweens::To<float>(
        _scroller, [scroller] { return scroller->HorizontalNormalizedPosition(); },
        [scroller](float value) { scroller->SetHorizontalNormalizedPosition(value); }, _currentFocus,
        kSnapSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self, target] {
            NewCarouselSlider* slider = self.Get();
            if (!slider) return;
            slider->_activePage = target.Get();
            slider->SnappedToPage.Raise(slider->_pageIndex);
        });
}

void NewCarouselSlider::BeginDrag(engine::ui::PointerEventData& /*eventData*/) {
    // The finger takes over from a running snap, which would otherwise keep moving the content
    // during the drag.
    if (Enabled() && engine::Tweens::IsTweening(_scroller)) engine::Tweens::KillTweensOf(_scroller);
}

void NewCarouselSlider::OnDrag(engine::ui::PointerEventData& /*eventData*/) {
    // The offset is signed and in normalized units: with three pages and the middle one in focus
    // at 0.5, a scroll position of 0.4 reports -0.1.
    ManualScroll.Raise(ScrollPosition() - _currentFocus);
}

void NewCarouselSlider::DragEnd(engine::ui::PointerEventData& /*eventData*/) {
    // Without stops the search below would return the end iterator, which must not be read.
    if (!Enabled() || _pagePositions.empty()) return;
    const float position = ScrollPosition();
    // The first of equally near positions is the leftmost.
    const auto nearest = std::min_element(
        _pagePositions.begin(), _pagePositions.end(),
        [position](float a, float b) { return std::abs(a - position) < std::abs(b - position); });
    // Dividing a stop by the interval gives back its page index, and rounding absorbs float error.
    // With three pages, a release at 0.6 is nearest to 0.5, and 0.5 / 0.5 is page 1.
    _pageIndex = static_cast<int>(std::nearbyint(*nearest / _pagePositionInterval));
    PageComingIntoView.Raise(_pages[_pageIndex]);
    _currentFocus = _pagePositionInterval * static_cast<float>(_pageIndex);
    SnappingToPage.Raise(_pageIndex);
    SnapTween(_pages[_pageIndex]);
}

void NewCarouselSlider::OnGamePauseStatusChanged(bool paused) {
    // A pause acts like letting go, so the carousel does not stay between two pages. DragEnd reads
    // nothing from the event data, so an empty record is enough.
    if (!paused) return;
    engine::ui::PointerEventData eventData;
    DragEnd(eventData);
}

int NewCarouselSlider::IndexOf(const CarouselPage* page) const {
    const auto found = std::find(_pages.begin(), _pages.end(), page);
    // The -1 stands for a page that is not in the list; SetValues relies on it to skip the return
    // to an active page.
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

float NewCarouselSlider::ScrollPosition() const {
    const engine::ui::ScrollRect* scroller = _scroller.Get();
    return scroller ? scroller->HorizontalNormalizedPosition() : 0.0f;
}

void NewCarouselSlider::SetScrollPosition(float value) {
    if (engine::ui::ScrollRect* scroller = _scroller.Get()) scroller->SetHorizontalNormalizedPosition(value);
}
