/*
 * Checks which object gets a drag that starts on something inside a carousel page. Each test
 * builds a two-page carousel or a bare notifier, puts a list or a blocker over the screen's centre
 * and drags from there. The page index, the carousel's scroll and the list's scroll then show who
 * took the drag. Horizontal drags on the list belong to the carousel, vertical ones to the list,
 * and drags on a blocker to neither.
 */
#include <gtest/gtest.h>

#include "CarouselScene.h"
#include "navigation/ExternalDragNotifier.h"
#include "navigation/ExternalSliderBlocker.h"
#include "support/LogCapture.h"

namespace carousel {
namespace {

// Two pages (game, skin shop); the game page gets an 800 x 800 vertical list in its middle.
class CarouselDragRoutingTest : public CarouselScene {
protected:
    void BuildWithList() {
        EnablePages(false, false, true);
        Build();
        engine::GameObject& page = pages[Game]->gameObject();
        list = &Box("List", page, {0, 0}, {800, 800});
        // The list stays inactive while its parts are added and is switched on only when the
        // scroller has its content and the notifier its target. The frame after that lets them
        // start before a drag.
        list->SetActive(false);
        list->AddComponent<engine::ui::Image>();
        // The content is 2000 high in an 800 high list and hangs from its top edge, which leaves
        // 1200 to scroll. Without that surplus a vertical drag would have nothing to move.
        engine::GameObject& content = Box("ListContent", *list, {0, 0}, {800, 2000});
        auto& contentRect = *content.GetComponent<engine::ui::RectTransform>();
        contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
        contentRect.SetPivot({0.5f, 1});
        contentRect.SetAnchoredPosition({0, 0});
        listScroller = &list->AddComponent<engine::ui::ScrollRect>();
        listScroller->SetContent(&contentRect);
        listScroller->SetHorizontal(false);
        notifier = &list->AddComponent<ExternalDragNotifier>();
        // The carousel's surface receives the horizontal drags; the list's own scroller is named
        // so that the notifier can tell the two apart.
        notifier->SetSceneValues(
            {.target = surface, .mode = DragMode::Horizontal, .selfScroller = listScroller});
        list->SetActive(true);
        app.Step();
    }
    // Drags from the screen's centre in four equal moves with a frame after each, then releases at
    // the point of the last move. The list and the blocker span x 140 to 940 and y 560 to 1360, so
    // the press at 540, 960 lands on them.
    void DragBy(glm::vec2 offset) {
        const glm::vec2 start{540, 960};
        engine::Input::InjectPointerDown(start);
        app.Step();
        for (int step = 1; step <= 4; ++step) {
            engine::Input::InjectPointerMove(start + offset * (step / 4.0f));
            app.Step();
        }
        engine::Input::InjectPointerUp(start + offset);
        app.Step();
    }

    // These stay null until BuildWithList has run.
    engine::GameObject* list = nullptr;
    engine::ui::ScrollRect* listScroller = nullptr;
    ExternalDragNotifier* notifier = nullptr;
};

TEST_F(CarouselDragRoutingTest, AHorizontalDragOnAnInnerListMovesTheCarouselAndNotTheList) {
    BuildWithList();
    ASSERT_EQ(notifier->Receiver(), surface);
    const float listPosition = listScroller->VerticalNormalizedPosition();
    // 700 of the 1080 page width is about 0.65 of a page, past the halfway point, so the release
    // picks page 1. The 40 upwards makes sure a slightly slanted drag still counts as horizontal.
    DragBy({-700, 40});
    EXPECT_EQ(slider->PageIndex(), 1);
    EXPECT_FLOAT_EQ(listScroller->VerticalNormalizedPosition(), listPosition);
    Settle();
    EXPECT_FLOAT_EQ(Position(), 1.0f);
}

TEST_F(CarouselDragRoutingTest, AVerticalDragOnAnInnerListScrollsOnlyTheList) {
    BuildWithList();
    const float listPosition = listScroller->VerticalNormalizedPosition();
    // The sideways part of 40 must not leak into the carousel, which is checked after settling so
    // that a late snap would show as well.
    DragBy({40, 600});
    EXPECT_NE(listScroller->VerticalNormalizedPosition(), listPosition);
    Settle();
    EXPECT_EQ(slider->PageIndex(), 0);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(CarouselDragRoutingTest, ABlockerSwallowsDragsThatStartOnIt) {
    EnablePages(false, false, true);
    Build();
    engine::GameObject& blocker = Box("Blocker", pages[Game]->gameObject(), {0, 0}, {800, 800});
    blocker.AddComponent<engine::ui::Image>();
    blocker.AddComponent<ExternalSliderBlocker>();
    // The same distance turns the page when it starts on the list, so staying on page 0 is due to
    // the blocker and not to a short drag.
    DragBy({-700, 0});
    Settle();
    EXPECT_EQ(slider->PageIndex(), 0);
    EXPECT_FLOAT_EQ(Position(), 0.0f);
}

TEST_F(CarouselDragRoutingTest, ATargetWithoutEveryDragHandlerIsRefused) {
    test::LogCapture log;
    // The target is created without adding any component, so it has no drag handlers to offer. The
    // warning starts with this object's name.
    engine::GameObject& target = app.GetScene().CreateObject("Plain");
    engine::GameObject& object = app.GetScene().CreateObject("Notifier");
    object.SetActive(false);
    auto& plain = object.AddComponent<ExternalDragNotifier>();
    plain.SetSceneValues({.target = &target});
    object.SetActive(true);
    EXPECT_EQ(plain.Receiver(), nullptr);
    plain.OnTargetChanged();
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Warning, "Plain needs to implement all drag handler interfaces!"));
}

}  // namespace
}  // namespace carousel
