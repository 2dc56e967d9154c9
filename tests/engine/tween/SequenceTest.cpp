/*
 * Drives sequences through a headless app one frame at a time and checks when their parts start,
 * end and call back. A frame lasts 0.02 s, so a time on the timeline divided by 0.02 gives the
 * frame in which it is reached. Callbacks write a name and a frame number to a shared journal, and
 * comparing the whole journal checks order and timing together. The tests cover building, looping,
 * nesting, refused changes and killing.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

using engine::Ease;
using engine::HeadlessApp;
using engine::LoopType;
using engine::SequenceHandle;
using engine::Time;
using engine::TweenHandle;
using engine::Tweens;
using Journal = std::vector<std::string>;

namespace {

struct SequenceFixture : ::testing::Test {
    HeadlessApp app;
    Journal journal;

    std::function<void()> Note(const std::string& what) {
        // The text is copied into the callback, while the frame is read when the callback runs. An
        // event in the fifth frame thus reads "name@5", whenever the note was made.
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::FrameCount())); };
    }
    // A linear tween of v that notes its start and its end.
    TweenHandle Tween(const std::string& name, float& v, float end, float duration) {
        // The getter and setter refer to the caller's variable, which must outlive the tween.
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + ".start"))
            .OnComplete(Note(name + ".complete"));
    }
};

}  // namespace

TEST_F(SequenceFixture, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    float a = 0, b = 0, c = 0, d = 0;
    SequenceHandle sequence = Tweens::Sequence();
    sequence.OnStart(Note("sequence.start")).OnComplete(Note("sequence.complete"));
    // Append and AppendInterval move the end of the timeline on. Join starts with the tween
    // appended before it, and Insert takes an absolute time, so c at 0.1 leaves d starting at 0.3.
    sequence
        .Append(Tween("a", a, 1, 0.2f))  // 0 to 0.2
        .Join(Tween("b", b, 1, 0.1f))    // 0 to 0.1
        .AppendInterval(0.1f)            // to 0.3
        .AppendCallback(Note("callback at 0.3"))
        .Insert(0.1f, Tween("c", c, 1, 0.1f))
        .InsertCallback(0.05f, Note("callback at 0.05"))
        .Append(Tween("d", d, 1, 0.1f));  // 0.3 to 0.4
    // Three frames are 0.06 s: a is at 0.06 / 0.2 = 0.3, b at 0.06 / 0.1 = 0.6, and c has not
    // begun.
    app.Step(3);
    EXPECT_NEAR(a, 0.3f, 1e-5f);
    EXPECT_NEAR(b, 0.6f, 1e-5f);
    EXPECT_EQ(c, 0.0f);
    app.Step(17);
    // Several events share a frame, and their order matters too. In frame 5 b completes before c
    // starts, in frame 15 the callback precedes d, and the sequence's own start and completion
    // enclose the rest.
    EXPECT_EQ(journal,
              (Journal{"sequence.start@1", "a.start@1", "b.start@1", "callback at 0.05@3", "b.complete@5",
                       "c.start@5", "a.complete@10", "c.complete@10", "callback at 0.3@15", "d.start@15",
                       "d.complete@20", "sequence.complete@20"}));
    EXPECT_EQ((std::vector<float>{a, b, c, d}), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceFixture, LoopsReplayTheTimeline) {
    struct Case {
        LoopType type;
        float atFrame12, end;
        int firstCompletes;
    };
    // One pass lasts 0.2 s, or 10 frames, so frame 12 is 0.04 s into the second. Restart has the
    // first tween at 0.4. Yoyo runs back from 0.2 to 0.16, where the second tween is 60% of the
    // way from 1 to 2, giving 1.6. Playing backwards does not complete the first tween again,
    // hence one completion instead of two.
    const Case cases[] = {{LoopType::Restart, 0.4f, 2.0f, 2}, {LoopType::Yoyo, 1.6f, 0.0f, 1}};
    for (const Case& c : cases) {
        journal.clear();
        float x = 0.0f;
        int steps = 0;
        SequenceHandle sequence = Tweens::Sequence();
        sequence.Append(Tween("first", x, 1.0f, 0.1f)).Append(Tween("second", x, 2.0f, 0.1f));
        sequence.SetLoops(2, c.type).OnStepComplete([&steps] { ++steps; });
        app.Step(12);
        EXPECT_NEAR(x, c.atFrame12, 1e-4f) << static_cast<int>(c.type);
        app.Step(8);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(x, c.end) << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
        // Only the name is matched, because the frame number after it differs between passes and
        // cases.
        EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                                [](const std::string& line) { return line.starts_with("first.complete"); }),
                  c.firstCompletes)
            << static_cast<int>(c.type);
    }
}

TEST_F(SequenceFixture, ANestedSequencePlaysInsideItsParent) {
    SequenceHandle inner = Tweens::Sequence();
    inner.AppendInterval(0.1f).AppendCallback(Note("inner"));
    SequenceHandle outer = Tweens::Sequence();
    // The inner sequence takes up its full 0.1 s in the outer one, which puts the last callback at
    // 0.1 s as well. Both fall in frame 5, the inner one first.
    outer.AppendCallback(Note("outer first")).Append(inner).AppendCallback(Note("outer last"));
    app.Step(6);
    EXPECT_EQ(journal, (Journal{"outer first@1", "inner@5", "outer last@5"}));
}

TEST_F(SequenceFixture, RefusedChangesLeaveTheSequenceAsItWas) {
    test::LogCapture log;
    float v = 0.0f;
    TweenHandle started = Tween("started", v, 1.0f, 1.0f);
    // One frame is enough to make the tween count as started, which is what the refusal below
    // depends on.
    app.Step();
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(started);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "A tween that has started cannot join a sequence"));
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "A sequence cannot contain itself"));
    SequenceHandle other = Tweens::Sequence();
    TweenHandle nested = Tween("nested", v, 1.0f, 0.1f);
    other.Append(nested);
    sequence.Append(nested);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "A tween can be in one sequence only"));
    // Starts the other sequence, after which it no longer accepts additions.
    app.Step();
    other.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "A sequence can change only before it starts"));
    // This brings the other sequence to five frames, or 0.1 s, the length of its nested tween. An
    // added interval would have kept it active for another second.
    app.Step(4);
    EXPECT_FALSE(other.IsActive()) << "the interval was not added";
    EXPECT_TRUE(started.IsActive()) << "the refused tween plays on its own";
}

TEST_F(SequenceFixture, KillingASequenceEndsItsTweensAndADeadTargetSkipsOnlyItsOwn) {
    engine::GameObject& target = app.GetScene().CreateObject("target");
    float owned = 0.0f, unowned = 0.0f;
    TweenHandle ownedTween = Tweens::To<float>(
                                 target, [&] { return owned; }, [&](float x) { owned = x; }, 1.0f, 0.2f)
                                 .OnComplete(Note("owned.complete"));
    TweenHandle unownedTween = Tween("unowned", unowned, 1.0f, 0.2f);
    SequenceHandle sequence = Tweens::Sequence();
    sequence.Append(ownedTween).Join(unownedTween).OnComplete(Note("sequence.complete"));
    // The target is destroyed at 0.04 s, partway through both tweens. The sequence keeps its
    // length of 0.2 s and still completes in frame 10, but the owned tween never reports
    // completion.
    app.Step(2);
    app.GetScene().Destroy(target);
    app.Step(10);
    EXPECT_EQ(unowned, 1.0f);
    EXPECT_EQ(journal, (Journal{"unowned.start@1", "unowned.complete@10", "sequence.complete@10"}));

    float x = 0.0f;
    TweenHandle child = Tween("child", x, 1.0f, 1.0f);
    SequenceHandle killed = Tweens::Sequence();
    killed.Append(child).OnKill(Note("sequence.kill"));
    // Twelve frames have passed, so the kill falls in frame 14. The child would last a second, so
    // being inactive this early shows that it ended with its sequence.
    app.Step(2);
    killed.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(journal.back(), "sequence.kill@14");
}
