/*
 * Builds a working carousel with its tab bar for the navigation tests and offers helpers to drag
 * it and let it settle. A test calls EnablePages first, then Build, which creates the objects
 * while their roots are inactive, wires them, switches them on and runs frames until the first
 * page is open. After that a test acts through Drag or the slider and reads Position, the
 * animators or the recorded snaps. Pages, buttons and animators share one index, the PageId, which
 * differs from the slider's page index once a page is switched off.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "navigation/BottomTabButtonsElement.h"
#include "navigation/ButtonAnimator.h"
#include "navigation/CarouselButtonBehaviour.h"
#include "navigation/CarouselPage.h"
#include "navigation/InterpolationAnimator.h"
#include "navigation/NewCarouselSlider.h"
#include "navigation/NewSliderSurfaceElement.h"

namespace carousel {

// Shop, leaderboard, game and skin shop pages (in that order from the left) in a full-screen
// carousel over a tab bar, on a 1080 x 1920 screen. Pages are switched on or off before Build.
class CarouselScene : public test::UiFixture {
protected:
    // Equals the screen width, so a drag of this length moves the carousel by one page.
    static constexpr float kPageWidth = 1080.0f;
    // The order is the order from the left and also the index into pages, buttons and animators.
    // The slider counts enabled pages only: with the shop and leaderboard off, Game is still 2
    // here but page 0 there.
    enum PageId { Shop, Leaderboard, Game, SkinShop };

    // Only stores the choice; StartPages hands it to the slider, so a call after Build has no
    // effect. The game page has no switch and is part of each setup.
    void EnablePages(bool shop, bool leaderboard, bool skinShop) { enabled = {shop, leaderboard, skinShop}; }

    // Builds the carousel and runs it until the game page is open.
    void Build() {
        canvas->gameObject().AddComponent<engine::ui::CanvasScaler>();
        engine::GameObject& root = app.GetScene().CreateObject("Carousel", &Root().transform());
        // The root stays inactive until every reference has been handed over, so the slider does
        // not start half wired.
        root.SetActive(false);
        engine::ui::RectTransform::Ensure(root).Stretch();
        scroller = &root.AddComponent<engine::ui::ScrollRect>();
        slider = &root.AddComponent<NewCarouselSlider>();

        engine::GameObject& view = app.GetScene().CreateObject("View", &root.transform());
        surface = &view;
        auto& viewRect = engine::ui::RectTransform::Ensure(view);
        viewRect.Stretch();
        view.AddComponent<engine::ui::Image>();
        view.AddComponent<NewSliderSurfaceElement>().SetSceneValues(slider, scroller);

        engine::GameObject& content = app.GetScene().CreateObject("Content", &view.transform());
        auto& contentRect = engine::ui::RectTransform::Ensure(content);
        // Anchors and pivot at the left edge put the scroll origin at the leftmost page.
        contentRect.SetAnchors({0, 0.5f}, {0, 0.5f});
        contentRect.SetPivot({0, 0.5f});
        contentRect.SetAnchoredPosition({0, 0});
        auto& layout = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
        layout.SetChildControlWidth(false);
        layout.SetChildControlHeight(false);
        scroller->SetContent(&contentRect);
        scroller->SetViewport(&viewRect);
        scroller->SetVertical(false);

        engine::GameObject& bar = app.GetScene().CreateObject("TabBar", &Root().transform());
        bar.SetActive(false);
        engine::ui::RectTransform::Ensure(bar);
        tabBar = &bar.AddComponent<BottomTabButtonsElement>();
        // Created before the buttons, so it is the bar's first child and the button of the
        // leftmost enabled page has sibling index 1.
        app.GetScene().CreateObject("Background", &bar.transform());

        const std::array<std::string, 4> names{"Shop", "Leaderboard", "Game", "SkinShop"};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& pageObject = app.GetScene().CreateObject(names[i], &content.transform());
            engine::ui::RectTransform::Ensure(pageObject);
            pageObject.AddComponent<engine::ui::Image>();
            pages[i] = &pageObject.AddComponent<CarouselPage>();
            pages[i]->pageOrderFromLeft = i;

            engine::GameObject& buttonObject =
                app.GetScene().CreateObject(names[i] + "Button", &bar.transform());
            engine::ui::RectTransform::Ensure(buttonObject);
            buttons[i] = &buttonObject.AddComponent<CarouselButtonBehaviour>();
            // The passive look comes first, then the active one. Only the layout element is
            // attached here; the icons and the text are left unset, since the carousel tests read
            // the animator's value and not the look.
            auto animator =
                std::make_shared<ButtonAnimator>(ButtonAnimator::State{100, 150, glm::vec3(1), false},
                                                 ButtonAnimator::State{200, 300, glm::vec3(2), true});
            animator->Element = &buttonObject.AddComponent<engine::ui::LayoutElement>();
            animators[i] = &buttonObject.AddComponent<InterpolationAnimator>();
            animators[i]->SetAnimatable(animator);
            pages[i]->pageButton = buttons[i];
        }
        // The slider gets all four pages whatever EnablePages said; the disabled ones are taken
        // out later by Initialize.
        slider->SetSceneValues({.scaler = canvas->gameObject().GetComponent<engine::ui::CanvasScaler>(),
                                .viewRoot = &viewRect,
                                .contentRoot = &contentRect,
                                .scroller = scroller,
                                .bottomTabButtonsElement = tabBar,
                                .pages = {pages.begin(), pages.end()},
                                .shopPage = pages[Shop],
                                .leaderboardPage = pages[Leaderboard],
                                .gamePage = pages[Game],
                                .skinShopPage = pages[SkinShop]});
        tabBar->SetSceneValues({slider, &bar.transform(), {buttons.begin(), buttons.end()}});
        // Subscribed before the root is switched on, so the snap to the first page is recorded as
        // well. Tests that count later snaps clear the list first.
        snappedTo =
            engine::Subscription(slider->SnappedToPage, [this](int page) { snapped.push_back(page); });
        root.SetActive(true);
        bar.SetActive(true);
        StartPages();
        // Waits at most two seconds for the first page. On a timeout the assertion returns from
        // Build before the buttons are initialized, yet the calling test itself continues.
        ASSERT_TRUE(app.RunUntil([this] { return slider->PageOpenFinished; }, 2.0));
        // Has to come after the wait, because the bar marks the button of the slider's initial
        // page as active.
        tabBar->InitializeButtons(slider->InitialPage());
    }

    // A horizontal drag from the screen's centre by the given share of a page (positive: the
    // pointer moves left, towards the pages on the right), in a few moves, then released.
    void Drag(float pages, bool release = true) {
        // For 0.4 of a page the distance is 432, covered in four moves of 108 with a frame each.
        // The release happens at the last point, so it adds no movement.
        const glm::vec2 start{540, 960};
        const float distance = pages * kPageWidth;
        engine::Input::InjectPointerDown(start);
        app.Step();
        for (int step = 1; step <= 4; ++step) {
            engine::Input::InjectPointerMove(start - glm::vec2(distance * step / 4.0f, 0));
            app.Step();
        }
        // The pointer stays down here; the caller has to lift it if the test needs the drag to
        // end.
        if (!release) return;
        engine::Input::InjectPointerUp(start - glm::vec2(distance, 0));
        app.Step();
    }
    // Half a second is longer than the snap and the quarter-second button change, so both have
    // ended afterwards.
    void Settle() { app.RunFor(0.5); }

    // Once the slider started, switches the pages as EnablePages set them.
    virtual void StartPages() {
        // The slider needs one frame to start before Initialize may be called. The method is
        // virtual so that a derived scene can switch the pages in another way.
        app.Step();
        slider->Initialize({{pages[Shop], enabled.shop},
                            {pages[Leaderboard], enabled.leaderboard},
                            {pages[SkinShop], enabled.skinShop}},
                           true);
    }

    // 0 is the leftmost enabled page and 1 the rightmost. With n enabled pages, page i lies at i /
    // (n - 1), so the game page of four is at 2/3.
    float Position() const { return scroller->HorizontalNormalizedPosition(); }

    struct {
        bool shop = true, leaderboard = true, skinShop = true;
    } enabled;
    std::array<CarouselPage*, 4> pages{};
    std::array<CarouselButtonBehaviour*, 4> buttons{};
    std::array<InterpolationAnimator*, 4> animators{};
    engine::ui::ScrollRect* scroller = nullptr;
    NewCarouselSlider* slider = nullptr;
    engine::GameObject* surface = nullptr;
    BottomTabButtonsElement* tabBar = nullptr;
    std::vector<int> snapped;
    // Declared after snapped and therefore destroyed before it, so the handler does not outlive
    // the vector it writes to.
    engine::Subscription snappedTo;
};

}  // namespace carousel
