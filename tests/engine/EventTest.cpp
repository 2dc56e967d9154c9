/*
 * Checks how an event treats handlers that change its list of subscribers while it is being
 * raised, and how a Subscription ties a handler's life to a scope.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"

using engine::Event;

TEST(Event, RaiseGoesOverASnapshotOfHandlers) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and removes it by the
    // token assigned later.
    engine::EventToken second = 0;
    const engine::EventToken first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int) { calls.push_back("added"); });
    });
    second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    // The removed handler still runs in this raise and the added one waits for the next. Two
    // subscribers remain: the first and the added one.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, HandlerMayRemoveItself) {
    Event<> event;
    int calls = 0;
    engine::EventToken token = 0;
    token = event.Add([&] {
        ++calls;
        event.Remove(token);
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, SubscriptionRemovesOnDestructionAndOutlivesItsEvent) {
    int calls = 0;
    // Declared outside the event's scope, so the event dies first; the subscription must notice
    // and turn inactive, and Reset must then do nothing.
    engine::Subscription outliving;
    {
        Event<> event;
        {
            engine::Subscription scoped(event, [&] { ++calls; });
            event.Raise();
        }
        event.Raise();
        EXPECT_EQ(calls, 1);
        outliving = engine::Subscription(event, [&] { ++calls; });
        EXPECT_TRUE(outliving.IsActive());
    }
    EXPECT_FALSE(outliving.IsActive());
    outliving.Reset();
}

TEST(Event, OnceRunsOnTheFirstAcceptedRaiseOnlyEvenWhenRaisedFromWithin) {
    Event<int> event;
    std::vector<int> seen;
    event.Once([&](int v) {
        seen.push_back(v);
        event.Raise(v + 10);
    });
    // Raise(1) runs the first handler, which raises 11 from within. The first is already used up
    // by then, and this one accepts 11 and records -11. Raise(2) finds nobody left.
    event.Once([](int v) { return v > 1; }, [&](int v) { seen.push_back(-v); });
    const engine::EventToken cancelled = event.Once([&](int) { seen.push_back(0); });
    EXPECT_TRUE(event.Remove(cancelled));

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{1, -11}));
    EXPECT_FALSE(event.HasSubscribers());
}
