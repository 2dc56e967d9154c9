/*
 * Runs the same close-and-reopen scenarios on a popup and an overlay, so both kinds of view keep
 * one contract for their scale animation. A factory per kind creates the view in the scene and
 * wraps its opening and closing calls in closures. The fixture counts the Opened and Closed events
 * and hands each test a view that has already opened once.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "navigation/OverlayView.h"
#include "navigation/PopupView.h"

namespace {

// One view, popup or overlay, driven through its own opening and closing calls.
struct ViewUnderTest {
    ContentBase* view = nullptr;
    std::function<void()> open, close, closeNow;
};

// The closures hold a reference to the component, so they may only be called while the scene still
// owns it.
ViewUnderTest Popup(engine::Scene& scene) {
    auto& popup = scene.CreateObject("Popup").AddComponent<PopupView>();
    return {&popup, [&popup] { popup.OpenPopup(std::make_shared<PopupParams>("Popup")); },
            [&popup] { popup.ClosePopup(); }, [&popup] { popup.ClosePopupNow(); }};
}

ViewUnderTest Overlay(engine::Scene& scene) {
    auto& overlay = scene.CreateObject("Overlay").AddComponent<OverlayView>();
    return {&overlay, [&overlay] { overlay.OpenOverlay(std::make_shared<OverlayParams>("Overlay")); },
            [&overlay] { overlay.CloseOverlay(); }, [&overlay] { overlay.CloseOverlayNow(); }};
}

class ContentScaleAnimationTest : public ::testing::TestWithParam<ViewUnderTest (*)(engine::Scene&)> {
protected:
    void SetUp() override {
        subject = GetParam()(app.GetScene());
        // Subscribing before the first open makes that event count, which is why the tests expect
        // 2 opens after one reopening.
        opened = engine::Subscription(subject.view->Opened, [this] { ++opens; });
        closed = engine::Subscription(subject.view->Closed, [this](bool) { ++closes; });
        subject.open();
        app.RunFor(0.4);
        ASSERT_EQ(opens, 1);
    }

    bool Shown() const { return subject.view->gameObject().ActiveSelf(); }
    float Scale() const { return subject.view->transform().LocalScale().x; }

    engine::HeadlessApp app;
    ViewUnderTest subject;
    int opens = 0, closes = 0;
    // Declared last and so destroyed first, before the app whose scene holds the view.
    engine::Subscription opened, closed;
};

}  // namespace

TEST_P(ContentScaleAnimationTest, ReopeningAfterAnAnimatedThenAnImmediateCloseStaysOpen) {
    subject.close();
    // Lands while the animated close is still running; the pair must count as a single close.
    subject.closeNow();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closes, 1);
    subject.open();
    // Long enough for a surviving scale-out to finish, so a late hide or a second Closed event
    // would show here.
    app.RunFor(0.5);
    EXPECT_TRUE(Shown()) << "the old scale-out must not hide the reopened view";
    EXPECT_EQ(closes, 1) << "nor report it closed";
    EXPECT_EQ(opens, 2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_P(ContentScaleAnimationTest, OpeningDuringTheClosingAnimationEndsTheClosingUnreported) {
    subject.close();
    app.RunFor(0.1);
    EXPECT_NE(Scale(), 1.0f) << "the closing is under way";
    subject.open();
    app.RunFor(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(opens, 2);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The index follows the order of Values: 0 is Popup, 1 is Overlay.
INSTANTIATE_TEST_SUITE_P(Views, ContentScaleAnimationTest, ::testing::Values(&Popup, &Overlay),
                         [](const auto& info) { return info.index == 0 ? "Popup" : "Overlay"; });
