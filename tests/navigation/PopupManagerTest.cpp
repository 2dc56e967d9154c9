/*
 * Checks when the popup manager lets a registered popup open and in which order. Requests wait in
 * a list that serves stacked entries before queued ones, and an entry must wait for an open popup,
 * a panel change, a panel that does not allow it or a panel still animating. The fixture records
 * the opened types, and the tests compare that record after letting time run. Several tests close
 * popups from inside the Opened event, which drains the list without further calls.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "navigation/IPanelAnimationsHandler.h"
#include "navigation/Nav.h"

using screens::TestPanel;
using screens::TestPopup;

namespace {

// A panel that keeps answering that its animations are unfinished, as no test sets the flag;
// popups can get past it only through its event.
class AnimatedPanel : public TestPanel<4>, public IPanelAnimationsHandler {
public:
    bool IsAnimationsFinished() const override { return finished; }
    bool finished = false;
};

class PopupManagerTest : public screens::ScreenScene {
protected:
    std::shared_ptr<PopupParams> Request(const std::string& contentType, NavigationType type,
                                         bool forceShow = false) {
        return std::make_shared<PopupParams>(contentType, type, PopupParams::OpeningAnimation{}, forceShow);
    }
    // Steps until the popup reports itself opened.
    void WaitOpened(const std::string& contentType) {
        ASSERT_TRUE(
            app.RunUntil([&] { return !popupsOpened.empty() && popupsOpened.back() == contentType; }, 2.0))
            << contentType;
    }

    TestPanel<1>& menu = AddView<TestPanel<1>>(panels, "MainMenuPanel");
    TestPanel<2>& game = AddView<TestPanel<2>>(panels, "InGamePanel");
    TestPanel<3>& victory = AddView<TestPanel<3>>(panels, "VictoryPanel");
    // The one popup here with a close button, so the tests that check or click the button use it.
    TestPopup<1>& x = AddPopupWithCloseButton<TestPopup<1>>("X");
    TestPopup<2>& a = AddView<TestPopup<2>>(popups, "A");
    TestPopup<3>& b = AddView<TestPopup<3>>(popups, "B");
    TestPopup<4>& c = AddView<TestPopup<4>>(popups, "C");

    std::vector<std::string> popupsOpened;
    engine::Subscription popupOpened{popups.Opened,
                                     [this](const std::string& t) { popupsOpened.push_back(t); }};
    int allClosed = 0;
    engine::Subscription allClosedEvents{popups.AllPopupsClosed, [this] { ++allClosed; }};
};

}  // namespace

TEST(StackQueue, PopTakesStackedNewestFirstThenQueuedOldestFirst) {
    StackQueue<std::string> list;
    list.Enqueue("A");
    list.Enqueue("B");
    list.Push("C");
    list.Push("D");
    EXPECT_EQ(list.PeekStack(), "D");
    // PeekQueue and Dequeue work on the newest queued entry, whereas Pop serves the queue from its
    // oldest. With A and B queued, Dequeue takes B, and Pop then yields D, C and A.
    EXPECT_EQ(list.PeekQueue(), "B");
    EXPECT_TRUE(list.CheckIfExists("A"));
    EXPECT_EQ(list.Dequeue(), "B") << "the entry enqueued last";
    std::vector<std::string> order;
    while (list.Count() > 0) order.push_back(list.Pop());
    EXPECT_EQ(order, (std::vector<std::string>{"D", "C", "A"}));
    // Popping an empty list is allowed and returns a default value, here an empty string.
    EXPECT_EQ(list.Pop(), "");
}

TEST_F(PopupManagerTest, QueuedAndStackedRequestsOpenStackFirstThenQueueInOrder) {
    StartScene();
    OpenPanel("MainMenuPanel");
    popups.Register("X");
    WaitOpened("X");
    popups.Register(Request("A", NavigationType::Queue));
    popups.Register(Request("B", NavigationType::Queue));
    // Registered last but stacked, so it overtakes A and B. It still has to wait for X to close.
    popups.Register(Request("C", NavigationType::Stack));
    app.RunFor(1.0);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"X"}) << "a popup never interrupts another";

    // From here on a popup is closed as soon as it reports opened, so closing X sets off the whole
    // chain.
    engine::Subscription closeEach{popups.Opened, [this](const std::string&) { popups.Close(); }};
    popups.Close();
    ASSERT_TRUE(app.RunUntil([&] { return popupsOpened.size() == 4 && popups.IsQueueStackEmpty(); }, 5.0));
    EXPECT_EQ(popupsOpened, (std::vector<std::string>{"X", "C", "A", "B"}));
    app.RunFor(1.0);
    EXPECT_FALSE(dimmer.gameObject().ActiveSelf());
    EXPECT_FALSE(blocker.ActiveSelf());
}

TEST_F(PopupManagerTest, PopupOpensAndClosesWithItsAnimationsAndDimsTheScreen) {
    StartScene();
    OpenPanel("MainMenuPanel");
    // An alpha that is neither 0 nor 1 shows whether the dimmer gets its own colour back after
    // fading.
    const engine::Color dimColour{0.0f, 0.0f, 0.0f, 0.6f};
    dimmer.SetColor(dimColour);
    std::optional<double> openingAt, openedAt, closedAt;
    engine::Subscription opening{popups.Opening, [&](const std::string&) { openingAt = Now(); }};
    engine::Subscription opened{popups.Opened, [&](const std::string&) { openedAt = Now(); }};
    engine::Subscription closed{popups.Closed, [&](const std::string&) { closedAt = Now(); }};
    bool closeCallback = false;
    auto request = Request("X", NavigationType::Queue);
    request->CloseCallback = [&](bool) { closeCallback = true; };

    popups.Register(request);
    ASSERT_TRUE(app.RunUntil([&] { return openingAt.has_value(); }, 1.0));
    EXPECT_TRUE(blocker.ActiveSelf());
    EXPECT_TRUE(dimmer.gameObject().ActiveSelf());
    // The manager writes the sorting order into the caller's request object, so it can be read
    // back here.
    EXPECT_EQ(request->SortingOrder, popups.CurrentOrder());
    EXPECT_FALSE(x.CloseButton->gameObject().ActiveSelf()) << "hidden while scaling in";
    ASSERT_TRUE(app.RunUntil([&] { return openedAt.has_value(); }, 1.0));
    // Opening is raised when the scale-in starts and Opened when it ends, so the difference is the
    // length of the animation, 0.3 s. Closing takes 0.2 s from the click.
    EXPECT_NEAR(*openedAt - *openingAt, 0.3, 1e-4);
    EXPECT_TRUE(x.CloseButton->gameObject().ActiveSelf());

    x.CloseButton->Click();
    const double closeAt = Now();
    ASSERT_TRUE(app.RunUntil([&] { return closedAt.has_value(); }, 1.0));
    EXPECT_NEAR(*closedAt - closeAt, 0.2, 1e-4);
    EXPECT_TRUE(closeCallback);
    EXPECT_FALSE(x.gameObject().ActiveSelf());
    // The dimmer is given a little longer than the popup to disappear.
    app.RunFor(0.1);
    EXPECT_FALSE(dimmer.gameObject().ActiveSelf());
    EXPECT_EQ(dimmer.GetColor(), dimColour) << "the remembered colour is restored";
}

TEST_F(PopupManagerTest, AllPopupsClosedIsRaisedOneFixedStepPlusOneFrameAfterEachClose) {
    StartScene();
    OpenPanel("MainMenuPanel");
    app.RunFor(0.2);
    for (int round = 0; round < 2; ++round) {
        popups.Register("X");
        WaitOpened("X");
        // Cleared after the popup has opened, so just the coming close is counted.
        allClosed = 0;
        std::optional<int> closedFrame;
        engine::Subscription closed{popups.Closed,
                                    [&](const std::string&) { closedFrame = engine::Time::FrameCount(); }};
        popups.Close();
        ASSERT_TRUE(app.RunUntil([&] { return closedFrame.has_value(); }, 1.0));
        // One step after the close is still too early; the event comes with the second. The long
        // run afterwards shows that it is not repeated.
        app.Step();
        EXPECT_EQ(allClosed, 0) << round;
        app.Step();
        EXPECT_EQ(allClosed, 1) << round;
        app.RunFor(1.0);
        EXPECT_EQ(allClosed, 1) << round;
    }
}

TEST_F(PopupManagerTest, RequestsDuringAPanelChangeWaitUntilTheNewPanelOpened) {
    StartScene();
    OpenPanel("MainMenuPanel");
    std::optional<double> panelOpenedAt, popupOpeningAt;
    engine::Subscription panelOpened{panels.Opened, [&](const std::string&) { panelOpenedAt = Now(); }};
    engine::Subscription popupOpening{popups.Opening, [&](const std::string&) { popupOpeningAt = Now(); }};

    panels.ChangePanel("InGamePanel", NavigationType::Queue, PanelTransitionType::Crossfade);
    auto request = Request("A", NavigationType::Queue);
    popups.Register(request);
    // The request asked for Queue; the manager rewrites the caller's object to Stack because a
    // panel change is under way.
    EXPECT_EQ(request->NavigationType, NavigationType::Stack) << "held requests go to the front";
    // A change to a cross-fading panel reports opened after 0.62 s, so at 0.5 s the popup must
    // still be held.
    app.RunFor(0.5);
    EXPECT_FALSE(popupOpeningAt.has_value());
    WaitOpened("A");
    ASSERT_TRUE(panelOpenedAt.has_value());
    // The popup may start in the same frame in which the panel reports opened, hence not strictly
    // greater.
    EXPECT_GE(*popupOpeningAt, *panelOpenedAt);
}

TEST_F(PopupManagerTest, EntryWaitsForAPanelThatAllowsIt) {
    // B is allowed on this panel and A is not. A is moved to the stack when registered, so it
    // stands in front of B and blocks it, although B alone could open.
    popups.SetPanelAllowList("InGamePanel", {"X", "B"});
    StartScene();
    OpenPanel("InGamePanel");
    popups.Register("X");
    WaitOpened("X");
    popups.Register(Request("B", NavigationType::Queue));
    auto request = Request("A", NavigationType::Queue);
    popups.Register(request);
    EXPECT_EQ(request->NavigationType, NavigationType::Stack);
    popups.Close();
    app.RunFor(2.0);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"X"}) << "the entry behind it waits too";
    // Waiting entries must not keep the input blocked while no popup is on screen.
    EXPECT_FALSE(blocker.ActiveSelf());

    engine::Subscription closeEach{popups.Opened, [this](const std::string&) { popups.Close(); }};
    // This panel has no allow list, so A may open at last and B follows it.
    OpenPanel("MainMenuPanel");
    ASSERT_TRUE(app.RunUntil([&] { return popupsOpened.size() == 3; }, 5.0));
    EXPECT_EQ(popupsOpened, (std::vector<std::string>{"X", "A", "B"}));
}

TEST_F(PopupManagerTest, ForceShowIgnoresTheAllowListButWaitsForOpenPopupsAndPanelChanges) {
    popups.SetPanelAllowList("InGamePanel", {"X"});
    popups.SetPanelAllowList("VictoryPanel", {"X"});
    StartScene();
    OpenPanel("InGamePanel");
    popups.Register("X");
    WaitOpened("X");
    // A is missing from the panel's list and would wait here for good without the force flag.
    popups.Register(Request("A", NavigationType::Stack, true));
    app.RunFor(1.0);
    EXPECT_EQ(popupsOpened, std::vector<std::string>{"X"}) << "waits for the open popup";
    popups.Close();
    WaitOpened("A");
    popups.Close();
    app.RunFor(0.5);

    panels.ChangePanel("VictoryPanel", NavigationType::Queue, PanelTransitionType::Crossfade);
    popups.Register(Request("B", NavigationType::Queue, true));
    // Again short of the 0.62 s that the cross-fade change needs, so B, though forced, must not
    // have opened yet.
    app.RunFor(0.5);
    EXPECT_EQ(popupsOpened.size(), 2u) << "waits for the panel change";
    WaitOpened("B");
    EXPECT_TRUE(panels.CompareActiveContentType("VictoryPanel"));
}

TEST_F(PopupManagerTest, NoDuplicateTypeIsDroppedWhileOpenAndAcceptedAfterItClosed) {
    popups.SetNoDuplicateList({"X"});
    StartScene();
    OpenPanel("MainMenuPanel");
    popups.Register("X");
    WaitOpened("X");
    // The list itself is empty at this point; the open X alone is enough to have the second one
    // discarded.
    popups.Register("X");
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Error, "Same content with type X exists in queue. Discarding..."));
    EXPECT_TRUE(popups.IsQueueStackEmpty());
    popups.Close();
    // Leaves time for the 0.2 s scale-out, after which the type counts as gone and may be
    // registered again.
    app.RunFor(0.5);
    popups.Register("X");
    EXPECT_TRUE(app.RunUntil([&] { return popupsOpened.size() == 2; }, 2.0));
}

TEST_F(PopupManagerTest, EntryWithoutDefinitionIsDroppedAndInputIsFreed) {
    StartScene();
    OpenPanel("MainMenuPanel");
    popups.Register("Missing");
    app.RunFor(0.5);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Content Definition could NOT be found!"));
    EXPECT_TRUE(popups.IsQueueStackEmpty());
    EXPECT_FALSE(blocker.ActiveSelf());
    // Raised although no popup was ever shown, so code waiting for the popups to finish is not
    // left hanging.
    EXPECT_EQ(allClosed, 1);

    // Stacked, so it comes up before A. Dropping it must move on to the next entry rather than
    // stop the list.
    popups.Register(Request("Missing", NavigationType::Stack));
    popups.Register(Request("A", NavigationType::Queue));
    WaitOpened("A");
    EXPECT_TRUE(popups.IsQueueStackEmpty());
}

TEST_F(PopupManagerTest, BackPressThatClosesAPopupStopsThere) {
    StartScene();
    OpenPanel("InGamePanel");
    popups.Register("X");
    WaitOpened("X");
    // One press does one thing: it closes X and leaves the panel alone. Only the second press,
    // with no popup open, leads to the main menu.
    Nav::HandleEscapeButton();
    app.RunFor(1.0);
    EXPECT_EQ(popups.ActiveView(), nullptr);
    EXPECT_TRUE(panels.CompareActiveContentType("InGamePanel"));

    Nav::HandleEscapeButton();
    app.RunFor(0.5);
    EXPECT_TRUE(panels.CompareActiveContentType("MainMenuPanel"));
}

TEST_F(PopupManagerTest, PopupsWaitForThePanelsOwnEntryAnimations) {
    AnimatedPanel& shop = AddView<AnimatedPanel>(panels, "ShopPanel");
    StartScene();
    OpenPanel("ShopPanel");
    popups.Register("A");
    // Far longer than a popup normally needs to open, so the empty record shows that the panel is
    // holding it back.
    app.RunFor(1.0);
    EXPECT_TRUE(popupsOpened.empty());

    // Still unfinished: the raised event lets the popup open without asking again.
    shop.AllAnimationsFinished.Raise(false);
    WaitOpened("A");
}
