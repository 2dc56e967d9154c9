/*
 * Checks how the panel manager swaps one panel for another: when the old one reports closed, when
 * the new one reports opened, and what the slide and cross-fade do in between. Popups are held
 * back through the popup manager's ShouldOpenPopup flag during a change and released afterwards,
 * even if the new panel cannot be found. Time is measured from the ChangePanel call, in frames of
 * 0.02 s.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ScreenScene.h"

using screens::TestPanel;

namespace {

class PanelManagerTest : public screens::ScreenScene {
protected:
    TestPanel<1>& a = AddView<TestPanel<1>>(panels, "PanelA");
    TestPanel<2>& b = AddView<TestPanel<2>>(panels, "PanelB");
};

}  // namespace

TEST_F(PanelManagerTest, ChangeWithoutActivePanelOpensInTheCallAndChangeToTheSamePanelDoesNothing) {
    StartScene();
    panels.ChangePanel("PanelA");
    EXPECT_EQ(panels.ActivePanelView(), &a);
    EXPECT_EQ(panelsOpened, std::vector<std::string>{"PanelA"});
    EXPECT_TRUE(a.gameObject().ActiveSelf());
    EXPECT_TRUE(popups.ShouldOpenPopup);

    // Asks for the panel already shown, with another transition. The request must leave no trace:
    // neither the popup flag nor the panel's next transition may change.
    panels.ChangePanel("PanelA", NavigationType::Queue, PanelTransitionType::Slide);
    EXPECT_TRUE(popups.ShouldOpenPopup) << "popups are not held back";
    EXPECT_EQ(a.NextTransitionType, PanelTransitionType::None);
    app.RunFor(1.0);
    EXPECT_EQ(panelsOpened, std::vector<std::string>{"PanelA"});

    // Unlike ChangePanel, Open does not replace the active panel; it refuses and returns null.
    EXPECT_EQ(panels.Open("PanelB"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Error, "PanelA is ALREADY opened. Close it or use ChangePanel"));
    EXPECT_EQ(panels.ActivePanelView(), &a);
}

// From the ChangePanel call: when the old panel reports its close and when the new one reports
// itself opened. Time is frozen: the transitions run on real time.
TEST_F(PanelManagerTest, TransitionTimingOnRealTime) {
    const auto undeclared = static_cast<PanelTransitionType>(1);
    // The first transition opens PanelA, the second PanelB. A cross-fade on either side puts the
    // close at 0.30 s, when the image covers the screen. The second one sets the gap from close to
    // open: 0.02 s for None, 0.04 s for Slide, 0.32 s for Crossfade. Slide to Crossfade thus gives
    // 0.30 and 0.30 + 0.32 = 0.62.
    struct Case {
        PanelTransitionType from, to;
        double closedAt, openedAt;
    } cases[] = {
        {PanelTransitionType::None, PanelTransitionType::None, 0.0, 0.02},
        {undeclared, undeclared, 0.0, 0.02},
        {PanelTransitionType::None, PanelTransitionType::Slide, 0.0, 0.04},
        {PanelTransitionType::Slide, PanelTransitionType::Slide, 0.02, 0.06},
        {PanelTransitionType::Slide, PanelTransitionType::Crossfade, 0.30, 0.62},
        {PanelTransitionType::Crossfade, PanelTransitionType::Crossfade, 0.30, 0.62},
        {PanelTransitionType::Crossfade, PanelTransitionType::None, 0.30, 0.32},
        {PanelTransitionType::None, PanelTransitionType::Crossfade, 0.30, 0.62},
    };
    std::optional<double> closedAt, openedAt;
    engine::Subscription closed{panels.Closed, [&](const std::string&) { closedAt = Now(); }};
    engine::Subscription opened{panels.Opened, [&](const std::string&) { openedAt = Now(); }};
    StartScene();
    engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        const std::string label = std::to_string(int(c.from)) + " -> " + std::to_string(int(c.to));
        openedAt.reset();
        // Brings PanelA back with the transition under test, because the way a panel was opened
        // also affects how it leaves.
        panels.ChangePanel("PanelA", NavigationType::Queue, c.from);
        ASSERT_TRUE(app.RunUntil([&] { return openedAt && panels.CompareActiveContentType("PanelA"); }, 2.0))
            << label;
        // Lets running animations end first. Both times are then cleared, since returning to
        // PanelA has itself raised events.
        app.RunFor(1.0);
        closedAt.reset();
        openedAt.reset();

        const double start = Now();
        panels.ChangePanel("PanelB", NavigationType::Queue, c.to);
        EXPECT_FALSE(popups.ShouldOpenPopup) << label;
        ASSERT_TRUE(app.RunUntil([&] { return openedAt.has_value(); }, 2.0)) << label;
        ASSERT_TRUE(closedAt.has_value()) << label;
        // The tolerance is far below one frame, so an event that comes a single frame early or
        // late fails.
        EXPECT_NEAR(*closedAt - start, c.closedAt, 1e-4) << label;
        EXPECT_NEAR(*openedAt - start, c.openedAt, 1e-4) << label;
        EXPECT_TRUE(popups.ShouldOpenPopup) << label;
        EXPECT_FALSE(a.gameObject().ActiveSelf()) << label;
        app.RunFor(1.0);
        EXPECT_FALSE(fade.gameObject().ActiveSelf()) << label << ": the cross-fade image is cleared";
    }
}

TEST_F(PanelManagerTest, CrossfadeOpeningWithTheImageHiddenCoversAndUncoversFirst) {
    std::optional<double> openedAt;
    engine::Subscription opened{panels.Opened, [&](const std::string&) { openedAt = Now(); }};
    StartScene();
    const double start = Now();
    panels.ChangePanel("PanelA", NavigationType::Queue, PanelTransitionType::Crossfade);
    // Half of the 0.6 s: the image has just become opaque, and the other 0.3 s uncover the panel
    // before it reports opened.
    app.RunFor(0.3);
    EXPECT_TRUE(fade.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fade.GetColor().a, 1.0f) << "covered";
    ASSERT_TRUE(app.RunUntil([&] { return openedAt.has_value(); }, 2.0));
    EXPECT_NEAR(*openedAt - start, 0.6, 1e-4);
    EXPECT_FALSE(fade.gameObject().ActiveSelf());
    EXPECT_NEAR(fade.GetColor().a, 0.0f, 1e-5);
}

TEST_F(PanelManagerTest, SlidesReportAtTheirStart) {
    std::optional<float> yAtOpened;
    // The height is read inside the event, as a later look would find the panel already moving.
    engine::Subscription opened{panels.Opened,
                                [&](const std::string&) { yAtOpened = a.transform().LocalPosition().y; }};
    StartScene();
    panels.ChangePanel("PanelA", NavigationType::Queue, PanelTransitionType::Slide);
    ASSERT_TRUE(app.RunUntil([&] { return yAtOpened.has_value(); }, 1.0));
    EXPECT_FLOAT_EQ(*yAtOpened, 1200.0f) << "opened before the slide moved";
    app.RunFor(0.7);
    EXPECT_NEAR(a.transform().LocalPosition().y, 0.0f, 1e-3);

    std::optional<float> yAtClosed;
    engine::Subscription closed{panels.Closed,
                                [&](const std::string&) { yAtClosed = a.transform().LocalPosition().y; }};
    // PanelB uses None, yet PanelA still slides out, because it came in with a slide. It ends at
    // 1200, where its slide-in began.
    panels.ChangePanel("PanelB", NavigationType::Queue, PanelTransitionType::None);
    ASSERT_TRUE(app.RunUntil([&] { return yAtClosed.has_value(); }, 1.0));
    EXPECT_NEAR(*yAtClosed, 0.0f, 1e-3) << "closed before the slide moved";
    app.RunFor(1.0);
    EXPECT_FLOAT_EQ(a.transform().LocalPosition().y, 1200.0f) << "kept until the next slide-in";
    EXPECT_EQ(panels.PreviousPanelView.Get(), &a);
}

TEST_F(PanelManagerTest, ChangeToAPanelWithoutDefinitionLogsAndReleasesPopups) {
    StartScene();
    panels.ChangePanel("PanelA");
    panels.ChangePanel("Missing");
    // The old panel is already being replaced, so popups are held. The failed lookup must lift
    // that hold, or no popup could open again.
    EXPECT_FALSE(popups.ShouldOpenPopup);
    app.RunFor(0.1);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Content Definition could NOT be found!"));
    EXPECT_EQ(panels.ActiveView(), nullptr);
    EXPECT_TRUE(popups.ShouldOpenPopup);
}
