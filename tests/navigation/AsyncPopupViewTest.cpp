/*
 * Exercises a popup whose content loads after it has been taken from the waiting list. While its
 * routine waits, the popup is the active view but its object stays off and a loading overlay is
 * up. Once the content is ready the overlay closes, the popup scales in and Opened is raised; if a
 * time limit passes first, the popup closes itself. The tests steer this through two fields of the
 * popup and record the names reported by Opened and Closed.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "navigation/AsyncPopupView.h"

using screens::TestPanel;
using screens::TestPopup;

namespace {

// Its content is ready once the real time reaches readyAt.
class TestAsyncPopup : public AsyncPopupView {
public:
    bool allowed = true;
    // A point in real time, not a duration; while empty, the content never becomes ready.
    std::optional<double> readyAt;

protected:
    bool CheckRequiredConditions(std::shared_ptr<AsyncPopupParams> /*params*/) override { return allowed; }
    engine::Routine InitializeContent() override {
        // The condition reads the field anew at each check, so a test may set the time after
        // loading has begun. The small tolerance absorbs rounding when the time falls exactly on a
        // frame.
        engine::WaitUntil ready{
            [this] { return readyAt && engine::Time::UnscaledTime() >= *readyAt - 1e-9; }};
        co_yield std::move(ready);
    }
};

class AsyncPopupViewTest : public screens::ScreenScene {
protected:
    // The views are fixture members and so are added before SetUp starts the scene.
    void SetUp() override {
        ScreenScene::SetUp();
        StartScene();
        OpenPanel("MainMenuPanel");
    }

    TestPanel<1>& menu = AddView<TestPanel<1>>(panels, "MainMenuPanel");
    TestAsyncPopup& leaderboard = AddView<TestAsyncPopup>(popups, "LeaderboardPopup");
    TestPopup<1>& a = AddView<TestPopup<1>>(popups, "A");

    std::vector<std::string> popupsOpened, popupsClosed;
    // Declared after the lists that the handlers fill, so both subscriptions end before the lists
    // are destroyed.
    engine::Subscription popupOpened{popups.Opened,
                                     [this](const std::string& t) { popupsOpened.push_back(t); }};
    engine::Subscription popupClosed{popups.Closed,
                                     [this](const std::string& t) { popupsClosed.push_back(t); }};
};

}  // namespace

TEST_F(AsyncPopupViewTest, LoadingOverlayShowsUntilTheContentIsReadyThenThePopupScalesIn) {
    // The alpha of 0.8 makes both steps visible: it drops to 0 while loading and must come back
    // afterwards.
    const engine::Color overlayColour{0.1f, 0.1f, 0.1f, 0.8f};
    overlayBackground.SetColor(overlayColour);
    popups.Register(std::make_shared<AsyncPopupParams>("LeaderboardPopup", 3));
    app.RunFor(0.5);
    EXPECT_EQ(popups.ActiveView(), &leaderboard);
    EXPECT_TRUE(overlays.CompareActiveContentType("LoadingOverlay"));
    EXPECT_TRUE(overlayBackground.gameObject().ActiveSelf());
    EXPECT_EQ(overlayBackground.GetColor().a, 0.0f) << "a transparent background that still blocks touches";
    EXPECT_TRUE(dimmer.gameObject().ActiveSelf());
    EXPECT_FALSE(leaderboard.gameObject().ActiveSelf());

    // The content becomes ready at the end of this second, so the popup is on but still scaling.
    // Opened follows only within the next 0.4 seconds.
    leaderboard.readyAt = Now() + 1.0;
    app.RunFor(1.0);
    EXPECT_EQ(overlays.ActiveView(), nullptr);
    EXPECT_EQ(overlayBackground.GetColor(), overlayColour);
    EXPECT_TRUE(leaderboard.gameObject().ActiveSelf());
    EXPECT_TRUE(popupsOpened.empty()) << "still scaling in";
    app.RunFor(0.4);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"LeaderboardPopup"});
}

// Content ready at a time after the waiting list took the popup, against its limit.
TEST_F(AsyncPopupViewTest, ContentMustArriveBeforeTheDeadline) {
    // A wait of -1 means no limit, so content after 20 seconds still opens the popup. With a limit
    // of 3 seconds, 2.9 is in time, while 3.2 also lies beyond the check that follows the
    // deadline.
    struct Case {
        int waitSeconds;
        std::optional<double> readyAfter;
        bool opens;
    } cases[] = {{3, 2.9, true}, {3, 3.2, false}, {-1, std::nullopt, false}, {-1, 20.0, true}};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.waitSeconds) + " s, ready after " +
                                  (c.readyAfter ? std::to_string(*c.readyAfter) : std::string("never"));
        popupsOpened.clear();
        popupsClosed.clear();
        log.Clear();
        popups.Register(std::make_shared<AsyncPopupParams>("LeaderboardPopup", c.waitSeconds));
        ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() != nullptr; }, 1.0)) << label;
        // Times count from the moment the popup becomes active, not from its registration.
        const double start = Now();
        if (c.readyAfter) leaderboard.readyAt = start + *c.readyAfter;
        // Outlasts the longest case, 20 seconds, with room for the scale-in.
        app.RunFor(21.0);

        if (c.opens) {
            EXPECT_EQ(popupsOpened, std::vector<std::string>{"LeaderboardPopup"}) << label;
            EXPECT_EQ(overlays.ActiveView(), nullptr) << label;
            // Only a popup that is open or still loading needs closing here; one that ran out of
            // time has already closed itself.
            popups.Close();
        } else if (c.waitSeconds < 0) {
            EXPECT_TRUE(popupsOpened.empty()) << label;
            EXPECT_TRUE(overlays.CompareActiveContentType("LoadingOverlay"))
                << label << ": loading without end";
            popups.Close();
        } else {
            EXPECT_TRUE(popupsOpened.empty()) << label;
            EXPECT_EQ(popupsClosed, std::vector<std::string>{"LeaderboardPopup"}) << label;
            EXPECT_EQ(overlays.ActiveView(), nullptr) << label;
            EXPECT_TRUE(log.Contains("Waiting timer has finished. Closing popup!")) << label;
        }
        app.RunFor(1.0);
        EXPECT_EQ(popups.ActiveView(), nullptr) << label;
        EXPECT_EQ(overlays.ActiveView(), nullptr) << label;
        // Without this a later case would find a time already past and be ready at once, even the
        // one meant never to load.
        leaderboard.readyAt.reset();
    }
}

TEST_F(AsyncPopupViewTest, DeadlineClosesThePopupAtTheFirstCheckAfterIt) {
    std::optional<double> closedAt;
    engine::Subscription closed{popups.Closed, [&](const std::string&) { closedAt = Now(); }};
    popups.Register(std::make_shared<AsyncPopupParams>("LeaderboardPopup", 3));
    ASSERT_TRUE(app.RunUntil([&] { return popups.ActiveView() != nullptr; }, 1.0));
    const double start = Now();
    ASSERT_TRUE(app.RunUntil([&] { return closedAt.has_value(); }, 5.0));
    // The check after 3 s (checks every 0.1 s), then the 0.2 s scale-out.
    EXPECT_GT(*closedAt - start, 3.2);
    // The deadline is checked by 3.1 s at the latest; with 0.2 s of scaling and 0.04 s of slack,
    // the bound is 3.34 s.
    EXPECT_LE(*closedAt - start, 3.1 + 0.2 + 0.04 + 1e-6);
}

TEST_F(AsyncPopupViewTest, RefusedPopupClosesItselfAndFreesTheList) {
    leaderboard.allowed = false;
    popups.Register(std::make_shared<AsyncPopupParams>("LeaderboardPopup"));
    popups.Register(std::make_shared<PopupParams>("A"));
    app.RunFor(1.0);
    // The refused popup reports Closed without ever reporting Opened, and A then gets its turn.
    EXPECT_EQ(popupsClosed, std::vector<std::string>{"LeaderboardPopup"});
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"A"});
    EXPECT_FALSE(log.Contains("Opening Overlay")) << "no loading overlay";
    EXPECT_EQ(overlays.PreviousOverlayView.Get(), nullptr);

    popups.Close();
    app.RunFor(0.5);
    // Opened directly, past the waiting list, a refused popup gives a null result.
    EXPECT_EQ(popups.Open(std::make_shared<AsyncPopupParams>("LeaderboardPopup")), nullptr);
}

TEST_F(AsyncPopupViewTest, PlainRecordLoadsWithoutLimitAndItsCallbacksAreNotCalled) {
    bool opened = false, closed = false;
    // A plain record has no wait time, so the popup works with asynchronous parameters whose limit
    // is -1. The callbacks set here stay uncalled, while the popup list's own events are still
    // raised.
    auto plain = std::make_shared<PopupParams>("LeaderboardPopup");
    plain->OpenCallback = [&] { opened = true; };
    plain->CloseCallback = [&](bool) { closed = true; };
    popups.Register(plain);
    app.RunFor(30.0);
    EXPECT_TRUE(overlays.CompareActiveContentType("LoadingOverlay"));
    EXPECT_EQ(leaderboard.PopupParams->WaitTimeInSeconds, -1);

    leaderboard.readyAt = Now();
    app.RunFor(1.0);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"LeaderboardPopup"});
    popups.Close();
    app.RunFor(1.0);
    EXPECT_EQ(popupsClosed, std::vector<std::string>{"LeaderboardPopup"});
    EXPECT_FALSE(opened);
    EXPECT_FALSE(closed);
}

TEST_F(AsyncPopupViewTest, ContentArrivingWhileAnotherOverlayIsActiveStillOpensThePopup) {
    popups.Register(std::make_shared<AsyncPopupParams>("LeaderboardPopup"));
    app.RunFor(0.5);
    ASSERT_TRUE(overlays.CompareActiveContentType("LoadingOverlay"));
    // This overlay takes the place of the loading overlay, so when the content arrives the popup
    // must not close whatever overlay is active.
    overlays.Open(std::make_shared<OverlayParams>("NoInternetOverlay"));
    app.RunFor(0.5);
    ASSERT_TRUE(overlays.CompareActiveContentType("NoInternetOverlay"));

    leaderboard.readyAt = Now();
    app.RunFor(1.0);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"LeaderboardPopup"});
    EXPECT_TRUE(overlays.CompareActiveContentType("NoInternetOverlay")) << "another screen's overlay stays";

    popups.Close();
    // Opening A shows that the waiting list was released although the loading overlay had been
    // replaced.
    popups.Register(std::make_shared<PopupParams>("A"));
    app.RunFor(1.0);
    EXPECT_EQ(popupsOpened, (std::vector<std::string>{"LeaderboardPopup", "A"})) << "the list goes on";
}
