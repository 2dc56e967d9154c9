/*
 * Runs single tweens in a headless app and checks their values, callbacks and lifetime frame by
 * frame. A tween reads its start through a getter, writes through a setter as time advances, and
 * is controlled by a handle that can still be asked about it after it has ended. In the fixture's
 * app a frame lasts 0.02 s, so 0.1 s is 5 frames. Callbacks are recorded with their frame number
 * in a journal or counted, which pins both how often and when they run. The later tests cover
 * destroyed targets, time scaling, exceptions, routines and use without an engine.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using engine::Ease;
using engine::HeadlessApp;
using engine::LoopType;
using engine::Time;
using engine::TweenHandle;
using engine::Tweens;
using engine::TweenUpdate;
using Journal = std::vector<std::string>;

namespace {

struct TweenFixture : ::testing::Test {
    HeadlessApp app;
    engine::GameObject& object = app.GetScene().CreateObject("object");
    Journal journal;
    float value = 0.0f;

    // A linear tween of `value` owned by `object`.
    TweenHandle Value(float end, float duration) {
        // Naming the object as target is what lets the calls that work by target find this tween.
        // The accessors use the fixture's value, so two of these running at once would write to
        // the same number.
        return Tweens::To<float>(
                   object, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(const std::string& what) {
        // Reads the frame number when the callback runs, not when it is created.
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
};

}  // namespace

TEST_F(TweenFixture, MoveEndsExactlyAtItsEndValueAtItsDuration) {
    const glm::vec3 end{1.5f, -2.25f, 3.1f};
    engine::Transform& transform = object.transform();
    TweenHandle move = engine::TransformTweens::Move(transform, end, 1.0f).OnComplete(Note("complete"));
    // 49 frames are 0.98 s, just short of the end.
    app.Step(49);
    EXPECT_NE(transform.Position(), end);
    EXPECT_TRUE(move.IsActive());
    app.Step();
    // Compared without a tolerance: the final write must give the end value itself, not a blend
    // that comes close to it.
    EXPECT_EQ(transform.Position(), end);
    EXPECT_FALSE(move.IsActive());
    // The extra frames would expose a second completion.
    app.Step(5);
    EXPECT_EQ(journal, (Journal{"complete@50"}));
}

TEST_F(TweenFixture, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    TweenHandle tween = Value(10.0f, 0.1f)
                            .SetDelay(0.1f)
                            .OnStart(Note("start"))
                            .OnStepComplete(Note("step"))
                            .OnComplete(Note("complete"))
                            .OnKill(Note("kill"));
    app.Step(3);
    // Changed during the delay, so the tween must start from 5 and not from the 0 it was created
    // with.
    value = 5.0f;
    app.Step(1);
    EXPECT_EQ(value, 5.0f);
    EXPECT_TRUE(journal.empty());
    // Frame 7 is at 0.14 s, which is 40% of the run after the delay: 5 + 0.4 * (10 - 5) = 7.
    app.Step(3);  // 0.04 s after the delay
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    app.Step(3);
    EXPECT_EQ(value, 10.0f);
    // The start is reported when the delay ends, not when the tween is made. In the last frame the
    // order is step, complete, kill.
    EXPECT_EQ(journal, (Journal{"start@5", "step@10", "complete@10", "kill@10"}));
}

TEST(Tween, LoopsRepeatCountAndEndAsTheirTypeSays) {
    struct Case {
        LoopType type;
        int loops;
        float atFrame7, twoFramesBeforeTheEnd, end;
        int lastFrame;
    };
    // A loop takes 5 frames, so frame 7 is 40% into the second. Restart gives 0.4, Yoyo runs back
    // to 0.6, and Incremental adds the finished loop for 1.4. Two frames before the end the last
    // loop is 60% done, which a backward Yoyo loop shows as 0.4. An even number of Yoyo loops ends
    // back at the start value.
    const Case cases[] = {
        {LoopType::Restart, 3, 0.4f, 0.6f, 1.0f, 15},
        {LoopType::Yoyo, 2, 0.6f, 0.4f, 0.0f, 10},
        {LoopType::Yoyo, 3, 0.6f, 0.6f, 1.0f, 15},
        {LoopType::Incremental, 3, 1.4f, 2.6f, 3.0f, 15},
    };
    for (const Case& c : cases) {
        HeadlessApp app;
        float v = 0.0f;
        int steps = 0;
        TweenHandle tween = Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f)
                                .SetEase(Ease::Linear)
                                .SetLoops(c.loops, c.type)
                                .OnStepComplete([&steps] { ++steps; });
        const std::string name = std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops);
        app.Step(7);
        EXPECT_NEAR(v, c.atFrame7, 1e-4f) << name;
        // Seven frames have passed, so this stops at the last frame minus two.
        app.Step(c.lastFrame - 9);
        EXPECT_NEAR(v, c.twoFramesBeforeTheEnd, 1e-4f) << name;
        // One frame before the end the tween must still be active, which fixes its length to the
        // frame.
        app.Step();
        EXPECT_TRUE(tween.IsActive()) << name;
        app.Step();
        EXPECT_FALSE(tween.IsActive()) << name;
        EXPECT_EQ(v, c.end) << name;
        EXPECT_EQ(steps, c.loops) << name;
    }
}

TEST_F(TweenFixture, EndlessLoopsGoOnUntilKilled) {
    int steps = 0;
    TweenHandle tween = Value(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&steps] { ++steps; });
    // Ten seconds hold 100 loops of 0.1 s. That is an even number, so the value is back at its
    // start.
    app.RunFor(10.0);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(steps, 100);
    EXPECT_NEAR(value, 0.0f, 1e-3f);
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, KillLeavesTheValueOrCompletesIt) {
    struct Case {
        bool byTarget;
        bool complete;
        float value;
        Journal journal;
    };
    // Each tween is killed after 5 of its 10 frames, at 0.5. A plain kill leaves the value there
    // and reports the kill alone. A completing one writes the end value and reports completion
    // first. Killing by handle or by target must give the same result.
    const Case cases[] = {
        {false, false, 0.5f, {"kill@5"}},
        {false, true, 1.0f, {"complete@5", "kill@5"}},
        {true, false, 0.5f, {"kill@5"}},
        {true, true, 1.0f, {"complete@5", "kill@5"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        value = 0.0f;
        TweenHandle tween = Value(1.0f, 0.2f).OnComplete(Note("complete")).OnKill(Note("kill"));
        // The app keeps counting frames across the cases, so expected frames are relative to this
        // one.
        const int start = Time::FrameCount();
        app.Step(5);
        EXPECT_TRUE(Tweens::IsTweening(object));
        if (c.byTarget) {
            Tweens::KillTweensOf(object, c.complete);
        } else {
            tween.Kill(c.complete);
        }
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(object));
        // Long enough for the tween to have finished, had it survived the kill.
        app.Step(10);
        EXPECT_NEAR(value, c.value, 1e-5f) << c.byTarget << c.complete;
        Journal expected;
        // Replaces the relative frame in each expected line by the real one. If a case starts at
        // frame 15, "kill@5" becomes "kill@20".
        for (const std::string& line : c.journal)
            expected.push_back(line.substr(0, line.find('@') + 1) + std::to_string(start + 5));
        EXPECT_EQ(journal, expected) << c.byTarget << c.complete;
        tween.Kill(true);  // a dead handle does nothing
    }
}

TEST_F(TweenFixture, CompleteRunsEveryLoopOrEndsTheCurrentOneOfAnEndlessTween) {
    int steps = 0;
    TweenHandle finite =
        Value(1.0f, 0.1f).SetLoops(3, LoopType::Restart).OnStepComplete([&steps] { ++steps; });
    app.Step(2);
    // Completing early still reports the loops that had not been played, so the step count reaches
    // 3.
    finite.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(finite.IsActive());

    steps = 0;
    value = 0.0f;
    TweenHandle endless =
        Value(1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&steps] { ++steps; });
    app.Step(7);  // in the second, backward loop
    // An endless tween has no last loop, so the current one is finished. It runs backward and ends
    // at 0. The count of 2 is the loop already played plus this one.
    endless.Complete();
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenFixture, CallbacksMayKillAndStartTweens) {
    float other = 0.0f;
    TweenHandle running = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
                              .OnKill(Note("running killed"));
    // Both handles are declared first because the callback below refers to them, including the
    // handle of the very tween it belongs to.
    TweenHandle chained;
    TweenHandle first;
    first = Value(1.0f, 0.1f).OnComplete([&] {
        journal.push_back("first complete");
        // This tween has no target, so the kill by target further down would not reach it.
        running.Kill();
        // Completing a tween from within its own completion must not run the callback again. The
        // journal holds a single "first complete".
        first.Kill(true);
        Tweens::KillTweensOf(object);
        chained = Value(2.0f, 0.1f).OnComplete(Note("chained complete"));
    });
    app.Step(5);
    EXPECT_EQ(journal, (Journal{"first complete", "running killed@5"}));
    EXPECT_TRUE(chained.IsActive()) << "made after the kill by target";
    // The chained tween was made in frame 5 and lasts 5 frames, so it ends in frame 10.
    app.Step(5);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(journal.back(), "chained complete@10")
        << "a tween made in a frame starts from that frame's time";
}

TEST_F(TweenFixture, ATweenMadeInAnUpdateRunsItsDurationFromThatFrame) {
    struct Starter : engine::Component {
        std::function<void()> onUpdate;
        void Update() override {
            // The function is taken out before it is called, so it runs once and stays alive as a
            // temporary during the call.
            if (onUpdate) std::exchange(onUpdate, nullptr)();
        }
    };
    auto& starter = object.AddComponent<Starter>();
    app.Step(3);
    starter.onUpdate = [&] { Value(1.0f, 0.1f).OnStart(Note("start")).OnComplete(Note("complete")); };
    app.Step(10);
    // Three frames had passed, so the tween is made in the update of frame 4. It first advances in
    // frame 5 and ends 5 frames after its creation, in frame 9.
    EXPECT_EQ(journal, (Journal{"start@5", "complete@9"}));
}

TEST_F(TweenFixture, ADestroyedTargetEndsItsTweenWithoutCallbacks) {
    struct Case {
        const char* when;
        bool fromCallback;
    };
    for (const Case c : {Case{"between frames", false}, Case{"in its own update", true}}) {
        engine::GameObject& target = app.GetScene().CreateObject("target");
        engine::Transform& transform = target.transform();
        // One counter serves completion and kill, as neither may be reported for a destroyed
        // target.
        int updates = 0, ends = 0;
        TweenHandle move = engine::TransformTweens::LocalMove(transform, {1.0f, 0.0f, 0.0f}, 0.2f)
                               .OnComplete([&ends] { ++ends; })
                               .OnKill([&ends] { ++ends; });
        // Attached after the handle exists. In the second case the target is destroyed from inside
        // the fifth update, while the tween is being advanced, and the tween must already be
        // inactive when that step returns.
        move.OnUpdate([&, c] {
            ++updates;
            if (c.fromCallback && updates == 5) app.GetScene().Destroy(target);
        });
        app.Step(5);
        if (!c.fromCallback) app.GetScene().Destroy(target);
        EXPECT_FALSE(move.IsActive()) << c.when;
        app.Step(10);  // the object's memory is freed at the end of the first of these frames
        EXPECT_EQ(updates, 5) << c.when;
        EXPECT_EQ(ends, 0) << c.when;
        // Asking the dead handle to complete must not bring back the callbacks either.
        move.Kill(true);
        EXPECT_EQ(ends, 0) << c.when;
    }
}

TEST_F(TweenFixture, TimeScaleZeroFreezesScaledAndFixedTweensButNotRealtimeOnes) {
    float scaled = 0.0f, real = 0.0f, fixed = 0.0f;
    auto tween = [](float& v) {
        // The parameter is a reference, so capturing it by reference reaches the caller's variable
        // and stays valid after this helper returns.
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.2f);
    };
    tween(scaled);
    tween(real).SetUpdate(TweenUpdate::Realtime);
    tween(fixed).SetUpdate(TweenUpdate::Fixed);
    Time::SetTimeScale(0.0f);
    // Half a second is more than the 0.2 s duration, so the realtime tween finishes while the
    // other two have not moved.
    app.RunFor(0.5);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(fixed, 0.0f);
    EXPECT_EQ(real, 1.0f);
    Time::SetTimeScale(1.0f);
    app.RunFor(0.2);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(fixed, 1.0f);
}

TEST(Tween, AFixedStepTweenAdvancesOncePerFixedStep) {
    // The duration of 0.12 s is six fixed steps or two frames. After one frame the fixed tween has
    // made three updates and stands at 0.06 / 0.12 = 0.5, while the scaled one has made a single
    // larger update.
    HeadlessApp app(0.06);  // three fixed steps a frame
    float fixed = 0.0f, scaled = 0.0f;
    int fixedUpdates = 0, scaledUpdates = 0;
    Tweens::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 0.12f)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Fixed)
        .OnUpdate([&] { ++fixedUpdates; });
    Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.12f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++scaledUpdates; });
    app.Step();
    EXPECT_EQ(fixedUpdates, 3);
    EXPECT_EQ(scaledUpdates, 1);
    EXPECT_NEAR(fixed, 0.5f, 1e-6f);
    app.Step();
    EXPECT_EQ(fixedUpdates, 6);
    EXPECT_EQ(fixed, 1.0f);
}

TEST_F(TweenFixture, PauseHoldsATweenUntilPlay) {
    TweenHandle tween = Value(1.0f, 0.1f);
    app.Step(2);
    tween.Pause();
    // Twice the tween's length passes while it is paused. It stays at 0.04 / 0.1 = 0.4 and then
    // needs just the remaining three frames.
    app.Step(10);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_TRUE(tween.IsActive());
    // A paused tween is still active but not playing.
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    app.Step(3);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, ValueTypesBlendBetweenTheirEnds) {
    int coins = 0;
    glm::vec2 point{0.0f};
    engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    // The handle is passed by value, yet setting the ease through the copy affects the tween,
    // because a handle refers to it and does not contain it.
    auto linear = [](TweenHandle h) { h.SetEase(Ease::Linear); };
    linear(Tweens::To<int>([&] { return coins; }, [&](int v) { coins = v; }, 1234, 1.0f));
    linear(
        Tweens::To<glm::vec2>([&] { return point; }, [&](glm::vec2 v) { point = v; }, {4.0f, -2.0f}, 1.0f));
    linear(Tweens::To<engine::Color>([&] { return color; }, [&](engine::Color v) { color = v; },
                                     {1.0f, 0.5f, 0.0f, 0.0f}, 1.0f));
    // Halfway, 1234 gives 617, and alpha, which falls from 1 to 0, gives 0.5.
    app.RunFor(0.5);
    EXPECT_EQ(coins, 617);
    EXPECT_NEAR(point.x, 2.0f, 1e-5f);
    EXPECT_NEAR(point.y, -1.0f, 1e-5f);
    EXPECT_NEAR(color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    app.RunFor(0.5);
    EXPECT_EQ(coins, 1234);
    EXPECT_EQ(color, (engine::Color{1.0f, 0.5f, 0.0f, 0.0f}));
}

TEST_F(TweenFixture, ACurveEasesATweenOverTheCurvesOwnTimeSpan) {
    using engine::AnimationCurve;
    // The curve spans 2 s and the tween 1 s, so progress is stretched over the curve's span. At
    // 20% the curve is read at 0.4, which gives 4 out of 10. At 50% it is read at 1, where it
    // already reaches its top.
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}}, engine::TangentMode::Linear);
    Value(10.0f, 1.0f).SetEase(curve);
    app.RunFor(0.2);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    app.RunFor(0.3);
    EXPECT_NEAR(value, 10.0f, 1e-4f) << "the curve is flat from its middle on";
}

TEST_F(TweenFixture, ATweenWithoutDurationEndsAtItsFirstUpdateWhateverItsLoops) {
    // With no duration there is nothing to repeat, so even an endless Yoyo ends, and at its end
    // value rather than back at the start.
    TweenHandle tween = Value(3.0f, 0.0f).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
    app.Step();
    EXPECT_EQ(value, 3.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(journal, (Journal{"complete@1"}));
}

TEST_F(TweenFixture, AnExceptionInACallbackEndsThatTweenOnly) {
    test::LogCapture log;
    TweenHandle broken =
        Value(1.0f, 0.2f).OnUpdate([] { throw std::runtime_error("tween callback failed"); });
    float other = 0.0f;
    TweenHandle fine = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.2f);
    app.Step();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Exception, "tween callback failed"));
    // The failing tween is ended, and the one made after it still reaches its end.
    EXPECT_FALSE(broken.IsActive());
    app.RunFor(0.2);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenFixture, ARoutineCanWaitForATween) {
    struct Host : engine::Component {};
    auto& host = object.AddComponent<Host>();
    TweenHandle tween = Value(1.0f, 0.1f);
    // The tween and the journal are passed as parameters because those are kept with the
    // coroutine. Captures would belong to the lambda, a temporary that is gone after this
    // statement, while the routine goes on over later frames.
    host.StartRoutine([](TweenHandle h, Journal& journal) -> engine::Routine {
        engine::WaitUntil ended{[h] { return !h.IsActive(); }};
        co_yield std::move(ended);
        journal.push_back("done@" + std::to_string(Time::FrameCount()));
    }(tween, journal));
    app.Step(6);
    // The tween ends in frame 5 and the routine resumes in that same frame, so the wait is checked
    // after the tween has advanced.
    EXPECT_EQ(journal, (Journal{"done@5"}));
}

// Uses no fixture, since that would start an app. The returned handle is inactive but can still be
// queried.
TEST(Tween, NothingIsMadeWithoutARunningEngine) {
    test::LogCapture log;
    float v = 0.0f;
    TweenHandle tween = Tweens::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "Tweens need a running engine"));
}
