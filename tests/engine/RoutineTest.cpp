/*
 * Drives coroutines through a headless app and checks when each kind of wait lets them resume,
 * what ends them and how their failures are contained. Most tests start a routine on the fixture's
 * host, step the app and compare a journal, flag or counter that the routine wrote. Starting a
 * routine runs it at once up to its first co_yield, so expected counts include one step before any
 * frame.
 */
#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "support/LogCapture.h"

using engine::HeadlessApp;
using engine::Routine;
using engine::Time;
using Journal = std::vector<std::string>;

namespace {

struct Host : engine::Component {};

// Member order matters: the host is created out of app, so app must come before it, and journal
// comes first so that it is destroyed last, after the app and any routine still holding a
// reference to it.
struct RoutineFixture : ::testing::Test {
    Journal journal;
    HeadlessApp app;
    Host& host = app.GetScene().CreateObject("host").AddComponent<Host>();

    std::string Frame() { return std::to_string(Time::FrameCount()); }
};

// The coroutine keeps only a reference to the journal, which therefore has to outlive the routine.
Routine Steps(Journal& journal) {
    journal.push_back("first@" + std::to_string(Time::FrameCount()));
    co_yield nullptr;
    journal.push_back("second@" + std::to_string(Time::FrameCount()));
    co_yield engine::WaitForSeconds{0.1};
    journal.push_back("after 0.1s@" + std::to_string(Time::FrameCount()));
}

}  // namespace

TEST_F(RoutineFixture, FirstStepRunsAtStartThenOncePerFrame) {
    host.StartRoutine(Steps(journal));
    EXPECT_EQ(journal, (Journal{"first@0"}));
    app.Step();
    EXPECT_EQ(journal, (Journal{"first@0", "second@1"}));
    app.Step(4);
    // The wait began in frame 1, so by frame 5 only 4 x 0.02 = 0.08 s have passed and nothing new
    // is written; frame 6 completes the 0.1 s.
    EXPECT_EQ(journal.size(), 2u);
    app.Step();
    EXPECT_EQ(journal.back(), "after 0.1s@6") << "0.1 s of 0.02 s frames ends exactly on the fifth frame";
}

TEST_F(RoutineFixture, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    bool scaled = false, real = false;
    // Everything the routine needs comes in as a parameter, because parameters are kept in the
    // coroutine frame while captures would stay in the lambda object.
    auto wait = [](bool& done, engine::YieldInstruction instruction) -> Routine {
        co_yield std::move(instruction);
        done = true;
    };
    host.StartRoutine(wait(scaled, engine::WaitForSeconds{0.2}));
    host.StartRoutine(wait(real, engine::WaitForSecondsRealtime{0.2}));
    // With the scale at zero, game time stands still: one second of frames outlasts the realtime
    // wait of 0.2 s but brings the scaled one no closer to its end.
    Time::SetTimeScale(0.0f);
    const double gameTime = Time::GameTime();
    app.RunFor(1.0);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    EXPECT_EQ(Time::GameTime(), gameTime);
    Time::SetTimeScale(1.0f);
    app.RunFor(0.2);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineFixture, ConditionNestedFixedAndEndOfFrameWaits) {
    bool open = false;
    auto child = [](Journal& j) -> Routine {
        j.push_back("child");
        co_yield engine::WaitForFixedUpdate{};
        j.push_back("child after fixed step");
    };
    // This lambda captures open and child by reference, and a coroutine reads its captures through
    // the lambda object, so the lambda has to stay alive until the routine ends.
    auto parent = [&](Journal& j) -> Routine {
        co_yield engine::WaitUntil{[&] { return open; }};
        j.push_back("opened");
        co_yield child(j);
        j.push_back("parent after child");
        co_yield engine::WaitForEndOfFrame{};
        j.push_back("end of frame");
    };
    host.StartRoutine(parent(journal));
    app.Step(3);
    EXPECT_TRUE(journal.empty());
    open = true;
    app.Step();
    // The child runs up to its first wait in the same frame in which the parent yields it. Its
    // fixed-step wait ends only in the next frame, where the parent then goes on and reaches the
    // end of the frame as well.
    EXPECT_EQ(journal, (Journal{"opened", "child"}));
    app.Step();
    EXPECT_EQ(journal,
              (Journal{"opened", "child", "child after fixed step", "parent after child", "end of frame"}));
}

TEST_F(RoutineFixture, AnExceptionOfAnyTypeEndsOnlyThatRoutineAndIsLogged) {
    struct NotStandard {};
    struct Case {
        const char* name;
        std::function<void()> raise;
        bool fromWait;
        const char* logged;
    };
    const Case cases[] = {
        {"standard, from a step", [] { throw std::runtime_error("boom"); }, false, "boom"},
        {"other type, from a step", [] { throw NotStandard{}; }, false, "unknown exception"},
        {"standard, from a wait", [] { throw std::runtime_error("boom"); }, true, "in its wait: boom"},
        {"other type, from a wait", [] { throw 7; }, true, "unknown exception in its wait"},
    };
    // Taking raise by value gives the coroutine frame its own copy. The null yield moves the
    // failure out of StartRoutine and into a later frame; fromWait then picks whether the
    // routine's body throws or the condition of its wait does.
    auto failing = [](std::function<void()> raise, bool fromWait) -> Routine {
        co_yield nullptr;
        if (!fromWait) raise();
        engine::WaitUntil throwing{[raise]() -> bool {
            raise();
            return true;
        }};
        co_yield std::move(throwing);
    };
    auto counting = [](int& count) -> Routine {
        for (;;) {
            ++count;
            co_yield nullptr;
        }
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        int count = 0;
        const auto failed = host.StartRoutine(failing(c.raise, c.fromWait));
        const auto counter = host.StartRoutine(counting(count));
        app.Step(3);
        EXPECT_FALSE(host.IsRoutineRunning(failed)) << c.name;
        // One count at the start plus one in each of three steps makes 4, so the neighbour missed
        // no frame when the other routine failed.
        EXPECT_EQ(count, 4) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogChannel::Exception, c.logged)) << c.name;
        // The endless routine holds a reference to this pass's count, so it must be stopped before
        // count goes out of scope.
        host.StopRoutine(counter);
    }
}

TEST_F(RoutineFixture, RoutinesEndWithTheirObjectOrWhenItIsDeactivated) {
    int count = 0;
    auto counting = [](int& c) -> Routine {
        for (;;) {
            ++c;
            co_yield nullptr;
        }
    };
    const auto handle = host.StartRoutine(counting(count));
    app.Step();
    host.gameObject().SetActive(false);
    app.Step();
    // One count came at the start and one from the step before the deactivation; the step after it
    // adds none.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(host.IsRoutineRunning(handle));

    auto& other = app.GetScene().CreateObject("other").AddComponent<Host>();
    other.StartRoutine(counting(count));
    // Starting the second routine has already raised the count to 3, and its object is destroyed
    // before any step could raise it again.
    engine::Destroy(&other.gameObject());
    app.Step(2);
    EXPECT_EQ(count, 3) << "a routine of a dead object never resumes";
    EXPECT_EQ(app.GetScene().Routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, RoutineMayStopItselfAndDestroyItsOwner) {
    auto selfDestroying = [](Host& h, Journal& j) -> Routine {
        co_yield nullptr;
        // Destroying the owner does not cut the routine off in the middle: it runs on to its next
        // co_yield and is not resumed from there.
        engine::Destroy(&h.gameObject());
        j.push_back("still running safely");
        co_yield nullptr;
        j.push_back("never");
    };
    host.StartRoutine(selfDestroying(host, journal));
    app.Step(3);
    EXPECT_EQ(journal, (Journal{"still running safely"}));
}

TEST(RoutineName, IsTheProducingFunctionAndStablePerMethod) {
    struct Producer {
        static Routine One() { co_return; }
        static Routine Two() { co_return; }
    };
    // Each call makes a separate coroutine, so equal names show that the name depends on the
    // producing function and not on the instance.
    EXPECT_EQ(Producer::One().Name(), Producer::One().Name());
    EXPECT_NE(Producer::One().Name(), Producer::Two().Name());
    EXPECT_NE(Producer::One().Name().find("One"), std::string::npos);
    EXPECT_EQ(Routine().Name(), "");
}

TEST_F(RoutineFixture, NamedConditionWithOwnedCaptureIsSafe) {
    // Pins the documented form against the compiler's double destruction of co_yield temporaries.
    auto shared = std::make_shared<int>(1);
    bool done = false;
    auto wait = [](std::shared_ptr<int> value, bool& finished) -> Routine {
        engine::WaitUntil changed{[value] { return *value == 2; }};
        co_yield std::move(changed);
        finished = true;
    };
    host.StartRoutine(wait(shared, done));
    app.Step(2);
    *shared = 2;
    app.Step();
    EXPECT_TRUE(done);
    // Ending the routine releases its parameter and the condition's captured copy, leaving the
    // test's own pointer as the single owner. A higher count would mean a leaked copy, a lower one
    // a copy released twice.
    EXPECT_EQ(shared.use_count(), 1);
}
