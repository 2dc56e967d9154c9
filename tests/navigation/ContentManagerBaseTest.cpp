/*
 * Checks how the content manager fills and empties its single slot for the active view and which
 * events it raises. The test plays the part of the views: Take initializes and opens one, and the
 * test then calls OnOpened or OnClosed where a real view would report the end of its animation.
 * Events are recorded as name and content type, so one list shows both their order and the view
 * they are about. Closing is a request; the slot becomes free only with the view's report.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "navigation/ContentManagerBase.h"

namespace {

// Two separate classes, so that the manager holds two views which differ in type as well as in
// content type.
class ReportingView : public ContentBase {};
class OtherView : public ContentBase {};

// A bare manager whose views report only when the test tells them to.
class ContentManagerBaseTest : public screens::ScreenScene {
protected:
    // The members are initialized in this order, and the manager must exist before the views are
    // added to it.
    ContentManagerBase& manager = Object("Manager").AddComponent<ContentManagerBase>();
    ReportingView& a = AddView<ReportingView>(manager, "A");
    OtherView& b = AddView<OtherView>(manager, "B");

    std::vector<std::string> events;
    // The name is captured by value because the handler outlives this call.
    void Record(engine::Event<const std::string&>& event, const std::string& name) {
        subscriptions.emplace_back(
            event, [this, name](const std::string& type) { events.push_back(name + ":" + type); });
    }
    // Declared after events and so destroyed before it, since the handlers write into that list.
    std::vector<engine::Subscription> subscriptions;

    // Hands the same record to the manager and to the view. Returns null without opening anything
    // when the manager refuses, and leaves the opened and closed reports to the test.
    ContentBase* Take(const std::string& type) {
        auto params = std::make_shared<ContentParams>(type);
        ContentBase* view = manager.Initialize(params);
        if (view) view->Open(params);
        return view;
    }
};

TEST_F(ContentManagerBaseTest, InitializeRefusesAMissingRecordOrDefinition) {
    const struct {
        std::shared_ptr<ContentParams> params;
        const char* error;
    } cases[] = {{nullptr, "Content Params could NOT be found!"},
                 {std::make_shared<ContentParams>("Nope"), "Content Definition could NOT be found!"}};
    Record(manager.Opening, "Opening");
    for (const auto& c : cases) {
        // Each case must log its own error. As the last clear comes before the unknown type, the
        // warning checked after the loop belongs to that case.
        log.Clear();
        EXPECT_EQ(manager.Initialize(c.params), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, c.error)) << c.error;
    }
    EXPECT_TRUE(
        log.Contains(engine::LogChannel::Warning, "No view is defined for the content type \"Nope\"."));
    EXPECT_EQ(manager.ActiveView(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(ContentManagerBaseTest, EventsFollowTheViewsReportsAndClosedNamesTheClosedView) {
    Record(manager.Opening, "Opening");
    Record(manager.ActiveViewChanged, "Changed");
    Record(manager.Opened, "Opened");
    Record(manager.Closing, "Closing");
    bool slotEmptyAtClosed = false;
    // The slot is read inside the handler, because the rule concerns the moment of the event: the
    // view and its record are already gone, so the event has to carry the type itself.
    engine::Subscription closed{manager.Closed, [&](const std::string& type) {
                                    events.push_back("Closed:" + type);
                                    slotEmptyAtClosed =
                                        manager.ActiveView() == nullptr && !manager.ActiveParams();
                                }};
    int viewClosed = 0;
    engine::Subscription viewClosedCount{a.Closed, [&](bool) { ++viewClosed; }};

    ASSERT_EQ(Take("A"), &a);
    EXPECT_TRUE(a.gameObject().ActiveSelf());
    EXPECT_TRUE(manager.CompareActiveContentType("A"));
    a.OnOpened();
    a.OnOpened();  // a second report is not the manager's business any more
    manager.Close();
    a.Close();
    // Both Close calls have run by now and still the view stays in the slot; only the OnClosed
    // below frees it.
    EXPECT_EQ(viewClosed, 0) << "closing alone does not report";
    EXPECT_EQ(manager.ActiveView(), &a);
    a.OnClosed();

    const std::vector<std::string> expected{"Opening:A", "Changed:A", "Opened:A", "Closing:A", "Closed:A"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(slotEmptyAtClosed);
    EXPECT_FALSE(manager.CompareActiveContentType("A"));
}

TEST_F(ContentManagerBaseTest, ALateCloseReportOfAnEarlierViewLeavesTheNextViewInItsSlot) {
    Record(manager.Closed, "Closed");
    ASSERT_EQ(Take("A"), &a);
    a.OnClosed();
    ASSERT_EQ(Take("B"), &b);
    // A has already left the slot, so its second report must neither remove B nor raise Closed
    // again.
    a.OnClosed();  // e.g. the end of A's closing animation
    EXPECT_EQ(manager.ActiveView(), &b);
    EXPECT_EQ(events, std::vector<std::string>{"Closed:A"});
}

TEST_F(ContentManagerBaseTest, CloseAndDoRunsAtOnceWhenIdleElseOneFixedStepAfterTheClose) {
    StartScene();
    int runs = 0;
    // With an empty slot there is nothing to wait for, so the action runs before the call returns.
    manager.CloseAndDo([&] { ++runs; });
    EXPECT_EQ(runs, 1) << "no active view: in the same call";

    ASSERT_EQ(Take("A"), &a);
    int first = 0, second = 0;
    manager.CloseAndDo([&] { ++first; });
    // Only one action can be pending. The first one is dropped and not run later, which the final
    // check on first confirms.
    manager.CloseAndDo([&] { ++second; });  // replaces the pending action
    app.RunFor(0.2);
    EXPECT_EQ(second, 0) << "waits for the view's report";
    a.OnClosed();
    // The report alone does not run the action; it takes the time that passes in the next line.
    EXPECT_EQ(second, 0);
    app.RunFor(0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
