/*
 * Checks the tween shortcuts for position, rotation and scale on a child object whose parent is
 * offset, so that mixing up world and local space gives a wrong result. Each test sets a start
 * pose, starts a tween, steps the headless app by a known time and compares the pose. Frames last
 * 0.02 s, so 0.1 s takes 5 of them. Rotations are compared as orientations, not as angles.
 */
#include <gtest/gtest.h>

#include "engine/HeadlessApp.h"
#include "engine/MathUtil.h"
#include "engine/tween/TransformTweens.h"

using engine::Ease;
using engine::HeadlessApp;
using engine::RotateMode;
using engine::Transform;
using engine::TransformTweens;
using engine::TweenHandle;

namespace {

// The parent sits at x = 10, so a world x of 12 is a local x of 2. The members are initialised in
// the order declared: the app must exist before its scene is used, and the parent before the child
// that is attached to it.
struct TransformFixture : ::testing::Test {
    HeadlessApp app;
    Transform& parent = app.GetScene().CreateObject("parent").transform();
    Transform& child = app.GetScene().CreateObject("child", &parent).transform();

    TransformFixture() { parent.SetLocalPosition({10.0f, 0.0f, 0.0f}); }
};

// How far two rotations are apart, 0 when they are the same.
float Apart(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped. The result is one minus the cosine of half the angle between them. A limit of 1e-5
    // therefore allows about half a degree.
    return 1.0f - std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
}

}  // namespace

TEST_F(TransformFixture, ShortcutsReachTheirEndsInWorldOrLocalSpace) {
    struct Case {
        const char* name;
        // A function instead of a ready tween, so that each tween is made only after the child has
        // been reset.
        std::function<TweenHandle()> start;
        glm::vec3 localPosition, localScale;
    };
    const Case cases[] = {
        {"Move",
         [&] {
             return TransformTweens::Move(child, {12.0f, 1.0f, 0.0f}, 0.1f);
         },
         {2, 1, 0},
         {1, 1, 1}},
        {"LocalMove",
         [&] {
             return TransformTweens::LocalMove(child, {2.0f, 1.0f, 0.0f}, 0.1f);
         },
         {2, 1, 0},
         {1, 1, 1}},
        {"MoveX", [&] { return TransformTweens::MoveX(child, 11.0f, 0.1f); }, {1, 0, 0}, {1, 1, 1}},
        {"MoveZ", [&] { return TransformTweens::MoveZ(child, 4.0f, 0.1f); }, {0, 0, 4}, {1, 1, 1}},
        {"LocalMoveY", [&] { return TransformTweens::LocalMoveY(child, 3.0f, 0.1f); }, {0, 3, 0}, {1, 1, 1}},
        {"uniform Scale",
         [&] { return TransformTweens::Scale(child, 0.3f, 0.1f); },
         {0, 0, 0},
         glm::vec3(0.3f)},
        {"Scale",
         [&] {
             return TransformTweens::Scale(child, {2.0f, 1.0f, 0.5f}, 0.1f);
         },
         {0, 0, 0},
         {2, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        child.SetLocalPosition(glm::vec3(0.0f));
        child.SetLocalScale(glm::vec3(1.0f));
        TweenHandle tween = c.start();
        app.Step(5);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        // Position and scale are both checked in each case, which also shows that a move leaves
        // the scale alone and the other way round.
        EXPECT_NEAR(glm::distance(child.LocalPosition(), c.localPosition), 0.0f, 1e-5f) << c.name;
        EXPECT_NEAR(glm::distance(child.LocalScale(), c.localScale), 0.0f, 1e-5f) << c.name;
    }
}

TEST_F(TransformFixture, RelativeAndSpeedBasedMovesReadTheirStart) {
    struct Case {
        bool relative;
        glm::vec3 end;
        int frames;
        glm::vec3 reached;
    };
    // With a speed-based move the 3.0 passed as duration is a speed, so time is distance over
    // speed. From x = 1, a relative 3 and an absolute 4 both cover 3 units in 1 s, or 50 frames.
    // The relative 6 along y takes 2 s, or 100 frames, and keeps x at 1.
    const Case cases[] = {
        {true, {3.0f, 0.0f, 0.0f}, 50, {4.0f, 0.0f, 0.0f}},  // 3 units at 3 per second
        {false, {4.0f, 0.0f, 0.0f}, 50, {4.0f, 0.0f, 0.0f}},
        {true, {0.0f, 6.0f, 0.0f}, 100, {1.0f, 6.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        child.SetLocalPosition({1.0f, 0.0f, 0.0f});
        TweenHandle move =
            TransformTweens::LocalMove(child, c.end, 3.0f).SetRelative(c.relative).SetSpeedBased();
        // Stops one frame short, so a move that ends early fails as well as one that ends late.
        app.Step(c.frames - 1);
        EXPECT_TRUE(move.IsActive());
        app.Step();
        EXPECT_FALSE(move.IsActive());
        EXPECT_EQ(child.LocalPosition(), c.reached);
    }
}

TEST_F(TransformFixture, RotationsTakeTheShortestArcOrTheAnglesAsGiven) {
    struct Case {
        RotateMode mode;
        float from, to;
        float halfWay;
    };
    // From 0 to 270 the shortest way is back by 90, with -45 halfway. From 105 to -105 it is
    // forward by 150 through 180, while the angles as given go back by 210 through 0.
    const Case cases[] = {
        {RotateMode::Shortest, 0.0f, 270.0f, -45.0f},   {RotateMode::Beyond360, 0.0f, 270.0f, 135.0f},
        {RotateMode::Beyond360, 0.0f, 720.0f, 360.0f},  {RotateMode::Shortest, 105.0f, -105.0f, 180.0f},
        {RotateMode::Beyond360, 105.0f, -105.0f, 0.0f},
    };
    for (const Case& c : cases) {
        child.SetLocalEulerAngles({0.0f, 0.0f, c.from});
        TweenHandle rotate =
            TransformTweens::LocalRotate(child, {0.0f, 0.0f, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
        app.Step(25);
        EXPECT_LT(Apart(child.LocalRotation(), engine::Euler(0.0f, 0.0f, c.halfWay)), 1e-5f)
            << c.from << " to " << c.to;
        app.Step(25);
        EXPECT_LT(Apart(child.LocalRotation(), engine::Euler(0.0f, 0.0f, c.to)), 1e-5f)
            << c.from << " to " << c.to;
    }
}

TEST_F(TransformFixture, AWorldRotationAllowsForTheParent) {
    parent.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The parent already supplies 90 of the 180 degrees, which leaves 90 for the local rotation.
    TransformTweens::Rotate(child, {0.0f, 0.0f, 180.0f}, 0.1f);
    app.Step(5);
    EXPECT_LT(Apart(child.Rotation(), engine::Euler(0.0f, 0.0f, 180.0f)), 1e-5f);
    EXPECT_LT(Apart(child.LocalRotation(), engine::Euler(0.0f, 0.0f, 90.0f)), 1e-5f);
}

TEST_F(TransformFixture, ASwingLoopsBackAndForthThroughTheGivenAngles) {
    child.SetLocalEulerAngles({0.0f, 0.0f, 105.0f});
    TransformTweens::LocalRotate(child, {0.0f, 0.0f, -105.0f}, 0.8f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // A quarter of the 0.8 s swing covers a quarter of its 210 degrees: 105 - 52.5 = 52.5.
    app.RunFor(0.2);
    EXPECT_LT(Apart(child.LocalRotation(), engine::Euler(0.0f, 0.0f, 52.5f)), 1e-5f);
    app.RunFor(0.8);  // a quarter of the way back
    EXPECT_LT(Apart(child.LocalRotation(), engine::Euler(0.0f, 0.0f, -52.5f)), 1e-5f);
}
