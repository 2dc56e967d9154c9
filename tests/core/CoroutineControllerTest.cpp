/*
 * Exercises the static coroutine controller under a headless app whose frames are stepped by hand.
 * Routines and waits are started with a key, with a key taken from their method, or without one,
 * and the tests follow them through running, pausing, stopping, failing and ending. The fixture
 * records every CoroutineFinished event as a key and a stopped flag, and captures the log for
 * warnings and exceptions. Callbacks write to locals of the test, so counts show exactly which
 * frames ran a step.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/CoroutineController.h"
#include "core/CoroutineWorker.h"
#include "engine/HeadlessApp.h"
#include "support/LogCapture.h"

using engine::LogChannel;
using engine::Routine;
using engine::Time;

namespace {

// Count adds one per frame, so its counter equals the number of steps taken. Other exists to be a
// different method, which matters where the key comes from the method.
struct Ticker {
    static Routine Count(int& count, int frames) {
        for (int i = 0; i < frames; ++i) {
            ++count;
            co_yield nullptr;
        }
    }
    static Routine Other() { co_yield nullptr; }
};

// The debug flag is static and outlives a test, so TearDown switches it off again. The
// subscription is declared last and therefore destroyed first, before the vector its handler
// writes to.
struct CoroutineControllerTest : ::testing::Test {
    void SetUp() override { OstLog::IsDebugModeOn = true; }
    void TearDown() override { OstLog::IsDebugModeOn = false; }

    test::LogCapture log;
    engine::HeadlessApp app;
    std::vector<std::pair<std::string, bool>> finished;
    engine::Subscription finishedEvents{
        CoroutineController::CoroutineFinished,
        [this](OstCoroutine& c, bool stopped) { finished.emplace_back(c.Key().value_or(""), stopped); }};
};

}  // namespace

TEST_F(CoroutineControllerTest, FirstStepRunsOnTheFrameAfterTheStart) {
    int count = 0;
    CoroutineController::StartCoroutine(Ticker::Count(count, 3), "ticker");
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("ticker"));
    app.Step();
    EXPECT_EQ(count, 1);
    // More steps than the routine has frames left: the count stays at 3 and the routine leaves the
    // registry by itself, with a stopped flag of false.
    app.Step(5);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("ticker"));
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, bool>>{{"ticker", false}}));
    EXPECT_TRUE(CoroutineController::Coroutines().empty());
}

TEST_F(CoroutineControllerTest, KeyedWaitStoppedBeforeItsTimeNeverRunsItsAction) {
    bool ran = false;
    std::optional<bool> completion;
    CoroutineController::DoAfterGivenTime(
        0.5f, [&] { ran = true; }, "wait");
    app.Step(5);
    CoroutineController::StopCoroutine("wait");
    // No frame passes between the stop and this check, so the event is raised inside
    // StopCoroutine. The completion callback tested below comes later than that.
    EXPECT_EQ(finished.front(), (std::pair<std::string, bool>{"wait", true})) << "raised at once";
    app.RunFor(1.0);
    EXPECT_FALSE(ran);

    int count = 0;
    CoroutineController::StartCoroutine(Ticker::Count(count, 100), "counted", false,
                                        [&](bool stopped) { completion = stopped; });
    app.Step(2);
    CoroutineController::StopCoroutine("counted");
    EXPECT_FALSE(completion.has_value()) << "the completion waits for the wrapper's next resumption";
    app.Step();
    EXPECT_EQ(completion, std::optional<bool>(true));
    // The two steps before the stop counted; the third only delivered the completion and did not
    // advance the routine.
    EXPECT_EQ(count, 2);
}

TEST_F(CoroutineControllerTest, KeylessWaitsAllRunAndAreNotRegistered) {
    int runs = 0;
    CoroutineController::DoAfterGivenTime(0.1f, [&] { ++runs; });
    CoroutineController::DoAfterGivenTime(0.1f, [&] { ++runs; });
    // Waits without a key never enter the registry, so two of them cannot collide, and their end
    // raises no finished event.
    EXPECT_TRUE(CoroutineController::Coroutines().empty());
    app.RunFor(0.1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(finished.empty());
}

TEST_F(CoroutineControllerTest, OwnedWaitsRunForALiveOwnerAndEndQuietlyForAGoneOne) {
    struct Owner : engine::Component {};
    // The actions and the condition keep a pointer or reference to their Run, so each Run must
    // stay in place until its waits have ended.
    struct Run {
        Owner& owner;
        std::string key;
        int runs = 0;
        int checks = 0;
    };
    using Start = std::function<void(Run&, CoroutineController::Action)>;
    const std::pair<const char*, Start> waits[] = {
        {"time",
         [](Run& r, auto action) { CoroutineController::DoAfterGivenTime(r.owner, 0.1f, action, r.key); }},
        {"fixed step",
         [](Run& r, auto action) { CoroutineController::DoAfterFixedUpdate(r.owner, action, r.key); }},
        {"condition",
         [](Run& r, auto action) {
             // The condition holds on the fourth check. After the single step below it is still
             // open, so destroying the owner hits a wait in progress.
             CoroutineController::DoAfterCondition(
                 r.owner, [&r] { return ++r.checks > 3; }, action, r.key);
         }},
    };
    for (const auto& [name, start] : waits) {
        auto make = [&](const char* who) {
            return Run{app.GetScene().CreateObject(who).AddComponent<Owner>(), who};
        };
        Run kept = make("kept"), gone = make("gone");
        for (Run* run : {&kept, &gone}) start(*run, [run] { ++run->runs; });
        app.Step();
        // Taken before the owner is destroyed, so any later check would show up as a difference.
        const int checksWhileAlive = gone.checks;
        engine::Destroy(&gone.owner.gameObject());
        app.RunFor(0.5);
        EXPECT_EQ(kept.runs, 1) << name;
        EXPECT_EQ(gone.runs, 0) << name;
        EXPECT_EQ(gone.checks, checksWhileAlive) << name << ": no condition check once the owner is gone";
        EXPECT_TRUE(CoroutineController::Coroutines().empty()) << name << ": both waits ended";
        engine::Destroy(&kept.owner.gameObject());
    }
}

// Without an explicit key the key comes from the coroutine's method, not from its arguments: two
// Count routines clash although their counters differ.
TEST_F(CoroutineControllerTest, SameMethodWithoutKeyIsRefusedUnlessOverridden) {
    int first = 0, second = 0;
    CoroutineController::StartCoroutine(Ticker::Count(first, 100));
    CoroutineController::StartCoroutine(Ticker::Count(second, 100));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Coroutine ALREADY exists! Key: "));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "\nHint: You can override it"));
    EXPECT_EQ(CoroutineController::Coroutines().size(), 1u);
    CoroutineController::StartCoroutine(Ticker::Other());
    EXPECT_EQ(CoroutineController::Coroutines().size(), 2u) << "other methods get other keys";

    // Other yields on the first step and ends on the second, so its event precedes the one raised
    // by the override. The first ticker has counted to 2 by then.
    app.Step(2);
    CoroutineController::StartCoroutine(Ticker::Count(second, 100), true);
    ASSERT_EQ(finished.size(), 2u) << "Other ended by itself, the first ticker was stopped";
    EXPECT_FALSE(finished[0].second);
    EXPECT_TRUE(finished[1].second);
    app.Step(3);
    EXPECT_EQ(first, 2);
    // The refused start left no trace: all three counts come from the overriding routine.
    EXPECT_EQ(second, 3);
    // This routine only supplies its method's key for the lookup; it is not started.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(Ticker::Count(second, 0)));
}

TEST_F(CoroutineControllerTest, RunningStateFollowsPauseStopAndEnd) {
    int count = 0;
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("ticker"));
    CoroutineController::StartCoroutine(Ticker::Count(count, 100), "ticker");
    app.Step();
    CoroutineController::Coroutines().at("ticker")->Pause();
    app.Step(3);
    EXPECT_EQ(count, 1);
    // A paused coroutine takes no steps but keeps its key, so it still counts as running.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning("ticker"));
    CoroutineController::Coroutines().at("ticker")->Resume();
    app.Step();
    EXPECT_EQ(count, 2);
    CoroutineController::StopCoroutine("ticker");
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("ticker"));
    // Stopping a key that is no longer registered is allowed and only logs a warning.
    CoroutineController::StopCoroutine("ticker");
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "Coroutine does NOT exist! Key: ticker"));
}

TEST_F(CoroutineControllerTest, FixedUpdateWaitUsesRealTimeEvenWhenFrozen) {
    bool real = false, scaled = false;
    // With a time scale of zero, scaled time stands still. The default wait passes anyway, while
    // the one given false as its last argument follows scaled time and stays pending.
    Time::SetTimeScale(0.0f);
    CoroutineController::DoAfterFixedUpdate([&] { real = true; });
    CoroutineController::DoAfterFixedUpdate([&] { scaled = true; }, std::nullopt, false);
    app.Step();
    EXPECT_TRUE(real);
    app.RunFor(1.0);
    EXPECT_FALSE(scaled);
}

TEST_F(CoroutineControllerTest, DuplicateKeyForWaitsSchedulesNothing) {
    // Each action adds a different amount, so the total tells which ones ran: 1 means only the
    // first. Condition and fixed-update waits share one set of keys.
    int runs = 0;
    bool open = false;
    CoroutineController::DoAfterCondition([&] { return open; }, [&] { ++runs; }, "gate");
    CoroutineController::DoAfterCondition([&] { return open; }, [&] { runs += 10; }, "gate");
    CoroutineController::DoAfterFixedUpdate([&] { runs += 100; }, "gate");
    EXPECT_EQ(log.Count(LogChannel::Warning), 2u);
    app.Step(3);
    open = true;
    app.Step(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineControllerTest, ExceptionIsLoggedWithItsKeyAndUnregisters) {
    // The first step succeeds and the second throws. The failure counts as an end, not a stop, so
    // the event below carries false.
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("bad step");
    };
    CoroutineController::StartCoroutine(failing(), "fragile");
    app.Step(3);
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "fragile"));
    EXPECT_TRUE(log.Contains(LogChannel::Exception, "bad step"));
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("fragile"));
    EXPECT_EQ(finished, (std::vector<std::pair<std::string, bool>>{{"fragile", false}}));
}

TEST_F(CoroutineControllerTest, WorkerSurvivesSceneLoadsAndListsActiveKeys) {
    int count = 0;
    CoroutineController::StartCoroutine(Ticker::Count(count, 100), "ticker");
    // The routine was started before the load and still counts on both steps after it, so the
    // worker's object is not lost with the old scene.
    app.GetEngine().LoadScene([](engine::Scene& scene) { scene.CreateObject("level"); });
    app.Step(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CoroutineWorker::Instance()->ActiveCoroutines, std::vector<std::string>{"ticker"});
    EXPECT_EQ(CoroutineWorker::Instance()->gameObject().Name(), "_CoroutineWorker");
}
