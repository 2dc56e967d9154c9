/*
 * Pins down the order of the phases within one frame and the way time drives them. The first test
 * writes components, engine events and waiting routines into one journal and compares a whole
 * frame. The others count fixed steps, frames or clock readings while the app runs for a set time.
 * The frame length is fixed, so the expected counts are exact.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/Recorder.h"

using engine::HeadlessApp;
using engine::Time;
using Journal = std::vector<std::string>;

namespace {

// The wait and the name are taken by value, because a coroutine keeps its own copies of them; the
// journal is a reference and has to outlive the routine.
engine::Routine Note(Journal& journal, engine::YieldInstruction wait, std::string name) {
    co_yield std::move(wait);
    journal.push_back(std::move(name));
}

engine::Routine MakeObjectAfterAFixedStep(Journal& journal, engine::Scene& scene) {
    co_yield engine::WaitForFixedUpdate{};
    journal.push_back("routine.fixedStep");
    // Creates an object in the middle of a frame, between two fixed steps, to show when a late
    // arrival gets its hooks. Its ticks are kept out of the journal.
    scene.CreateObject("late").AddComponent<test::Recorder>(journal, "late").recordTicks = false;
}

struct Host : engine::Component {};

// Writes when its memory is freed, which the scene does only at the end of the frame.
struct Doomed : engine::Component {
    explicit Doomed(Journal& journal) : journal(journal) {}
    ~Doomed() override { journal.push_back("doomed.freed"); }
    // Destroys its own object during the tick: OnDestroy comes at once, the destructor much later.
    void Update() override { engine::Destroy(&gameObject()); }
    void OnDestroy() override { journal.push_back("doomed.OnDestroy"); }
    Journal& journal;
};

}  // namespace

TEST(Frame, PhasesRunInTheDocumentedOrder) {
    Journal journal;
    // A frame of 0.04 seconds holds two fixed steps of 0.02, and waits of 0.04 seconds end within
    // this very frame.
    HeadlessApp app(0.04);
    engine::Scene& scene = app.GetScene();
    scene.CreateObject("a").AddComponent<test::Recorder>(journal, "a");
    scene.CreateObject("doomed").AddComponent<Doomed>(journal);
    engine::Engine& engine = app.GetEngine();
    engine.BeforeFrame.Add([&] { journal.push_back("BeforeFrame"); });
    engine.FixedStepped.Add([&] { journal.push_back("FixedStepped"); });
    engine.Updated.Add([&] { journal.push_back("Updated"); });
    engine.Rendering.Add([&] { journal.push_back("Rendering"); });

    auto& host = scene.CreateObject("routines").AddComponent<Host>();
    host.StartRoutine(Note(journal, engine::WaitForEndOfFrame{}, "routine.endOfFrame"));
    host.StartRoutine(MakeObjectAfterAFixedStep(journal, scene));
    host.StartRoutine(Note(journal, engine::WaitUntil{[] { return true; }}, "routine.condition"));
    host.StartRoutine(Note(journal, engine::WaitForSeconds{0.04}, "routine.seconds"));
    host.StartRoutine(Note(journal, engine::WaitForSecondsRealtime{0.04}, "routine.realtime"));
    host.StartRoutine(Note(journal, engine::NextFrame{}, "routine.nextFrame"));
    // Drops the Awake and OnEnable entries from building the scene, so the journal holds the one
    // frame only.
    journal.clear();
    app.Step();
    // The late object wakes between the fixed steps, but its Start waits until both are over and
    // comes just before the updates. The last four routines resume after Updated in the order they
    // were started. Memory is freed at the very end, after the end-of-frame routine.
    EXPECT_EQ(journal,
              (Journal{"BeforeFrame",       "a.Start",           "a.FixedUpdate",   "FixedStepped",
                       "routine.fixedStep", "late.Awake",        "late.OnEnable",   "a.FixedUpdate",
                       "FixedStepped",      "late.Start",        "a.Update",        "doomed.OnDestroy",
                       "Updated",           "routine.condition", "routine.seconds", "routine.realtime",
                       "routine.nextFrame", "a.LateUpdate",      "Rendering",       "routine.endOfFrame",
                       "doomed.freed"}));
}

TEST(Frame, FixedStepsFollowScaledTime) {
    struct Counter : engine::Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    HeadlessApp app;
    auto& counter = app.GetScene().CreateObject("c").AddComponent<Counter>();
    app.RunFor(1.0);
    // One second at 0.02 a frame makes 50 frames with one fixed step each.
    EXPECT_EQ(counter.fixed, 50);
    EXPECT_EQ(Time::FrameCount(), 50);
    // At half speed the 50 frames bring only 0.5 seconds of game time, so 25 more steps: 50 + 25 =
    // 75. Real time still runs on to 2.0.
    Time::SetTimeScale(0.5f);
    app.RunFor(1.0);
    EXPECT_EQ(counter.fixed, 75);
    EXPECT_NEAR(Time::GameTime(), 1.5, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9);
    // A scale of zero stops fixed steps and game time, while the unscaled delta keeps running.
    Time::SetTimeScale(0.0f);
    app.RunFor(1.0);
    EXPECT_EQ(counter.fixed, 75);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.0f);
}

TEST(Frame, LongRunsDoNotDriftAgainstFixedSteps) {
    struct Counter : engine::Component {
        long fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    HeadlessApp app;
    auto& counter = app.GetScene().CreateObject("c").AddComponent<Counter>();
    // Adding up 0.02 this many times in floating point could gain or lose a step; the count must
    // match the frames exactly.
    app.Step(200000);
    EXPECT_EQ(counter.fixed, 200000);
}

TEST(Frame, WallClockIsDrivenByTheClockAndMayJump) {
    HeadlessApp app;
    const auto start = Time::UtcNow();
    app.RunFor(2.0);
    EXPECT_EQ(Time::UtcNow() - start, std::chrono::seconds(2));
    // Only the wall clock goes back, to 2 seconds minus 3 hours after the start. The offset moves
    // local time against UTC and leaves UTC alone.
    app.GetClock().JumpWallClock(std::chrono::hours(-3));
    app.GetClock().SetLocalOffset(std::chrono::hours(2));
    EXPECT_EQ(Time::UtcNow() - start, std::chrono::seconds(2) - std::chrono::hours(3));
    EXPECT_EQ(Time::LocalNow() - Time::UtcNow(), std::chrono::hours(2));
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9) << "frame time ignores wall-clock jumps";
}

TEST(Frame, RunUntilStopsAtThePredicateOrTheLimit) {
    HeadlessApp app;
    EXPECT_TRUE(app.RunUntil([] { return Time::FrameCount() == 10; }, 1.0));
    EXPECT_EQ(Time::FrameCount(), 10);
    // The limit of 0.5 seconds is 25 frames, so the count goes from 10 to 35 and the result is
    // false.
    EXPECT_FALSE(app.RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(Time::FrameCount(), 35);
}
