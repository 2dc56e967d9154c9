/*
 * Drives balls through explosions, moves, spawning and outlining, and checks the results on the
 * scene objects, in the level's records and in the raised events. A test starts a level from ball
 * records before the factory builds the ring from them, since exploding a ball changes its own
 * state as well as the level's list. Events and the moving and creating flags are static, so they
 * are read from the classes rather than from a ball. Timed effects advance when the test runs the
 * app for a stretch of time.
 */
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BallTestScene.h"
#include "engine/Scene.h"
#include "gameplay/ParticleLifetime.h"
#include "gameplay/ThrowingBallBehaviour.h"

namespace {

// Collects both static events for as long as it lives. The lists are declared ahead of the
// subscriptions, so they exist before a handler can run and are destroyed after the subscriptions.
// The handlers capture this, so a copied or moved recorder would still write to the old one.
struct Recorder {
    std::vector<BallModifier> disposed;
    std::vector<std::string> exploded;
    engine::Subscription disposedSub{BallModifierBehaviour::Disposed,
                                     [this](BallBehaviour*, BallModifier m) { disposed.push_back(m); }};
    engine::Subscription explodedSub{BallBehaviour::Exploding,
                                     [this](BallBehaviour* b) { exploded.push_back(b->State.InstanceId); }};
};

// False means either that the modifier is present but spent or that the record never had it; the
// first entry with the id decides.
bool ModifierActive(const BallState& state, BallModifier id) {
    for (const Modifier& m : state.Modifiers)
        if (m.Id == id) return m.Active;
    return false;
}

}  // namespace

TEST(BallBehaviour, InitializeNamesTheBallAndBuildsActiveModifiersOnly) {
    BallTestScene scene;
    BallState record = BallTestScene::Ball(BallId::Yellow, {BallModifier::IceBall, BallModifier::LockedBall});
    // Entry 0 is the ice, following the order of the list above. Switched off, it gets no
    // behaviour, so the lock ends up at index 0 of the behaviours although it is entry 1 of the
    // record.
    record.Modifiers[0].Active = false;
    scene.StartLevel({record});
    BallObjectFactory factory(BallSetID::Colored);
    BallBehaviour* ball = scene.BuildRing(factory)[0];
    EXPECT_EQ(ball->gameObject().Name(), "BallYellow");
    ASSERT_EQ(ball->BallModifierBehaviours.size(), 1u);
    EXPECT_EQ(ball->BallModifierBehaviours[0]->GetModifier(), BallModifier::LockedBall);
    EXPECT_TRUE(ball->BallModifierBehaviours[0]->ConcreteObject);
    EXPECT_EQ(ball->transform().Parent(), &scene.level->transform());
}

TEST(BallBehaviour, LockIsAbsorbedBeforeIceThenTheBallExplodes) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Blue, {BallModifier::IceBall, BallModifier::LockedBall})});
    BallObjectFactory factory(BallSetID::Colored);
    BallBehaviour* ball = scene.BuildRing(factory)[0];
    engine::ObjectRef<BallBehaviour> handle(ball);
    Recorder recorder;

    // Active modifiers block the explosion, but setting the second argument lets the ball pass the
    // check with both still on it.
    EXPECT_FALSE(ball->CanExplode(0, false, false));
    EXPECT_TRUE(ball->CanExplode(0, true, false));
    // A false result means a modifier took the hit and the ball survives. The lock goes first
    // although the ice is listed first, so list order does not decide.
    EXPECT_FALSE(ball->Explode(0, false));
    EXPECT_EQ(recorder.disposed, std::vector<BallModifier>{BallModifier::LockedBall});
    EXPECT_FALSE(ModifierActive(ball->State, BallModifier::LockedBall));
    EXPECT_TRUE(ModifierActive(ball->State, BallModifier::IceBall));
    // The spent lock keeps its place at index 1 and loses just its object, so indexes into the
    // behaviours stay valid between hits.
    EXPECT_FALSE(ball->BallModifierBehaviours[1]->ConcreteObject);

    EXPECT_FALSE(ball->Explode(0, false));
    EXPECT_EQ(recorder.disposed,
              (std::vector<BallModifier>{BallModifier::LockedBall, BallModifier::IceBall}));
    EXPECT_FALSE(ModifierActive(ball->State, BallModifier::IceBall));
    EXPECT_TRUE(ball->CanExplode(0, false, false));
    EXPECT_TRUE(recorder.exploded.empty());

    // Copied now because the next explosion destroys the ball, after which the raw pointer must
    // not be used; the handle is what shows that it is gone.
    const std::string id = ball->State.InstanceId;
    EXPECT_TRUE(ball->Explode(0, false));
    EXPECT_EQ(recorder.exploded, std::vector<std::string>{id});
    EXPECT_TRUE(scene.Current().Balls.empty());
    EXPECT_FALSE(handle);
    // The explosion effect plays out and goes.
    EXPECT_NE(scene.app.GetScene().FindObjectOfType<ParticleLifetime>(), nullptr);
    // One second is enough for the effect to finish and remove its own object.
    scene.app.RunFor(1.0);
    EXPECT_EQ(scene.app.GetScene().FindObjectOfType<ParticleLifetime>(), nullptr);
}

// With the second argument of Explode set, the work is still done but silently: the lock is used
// up and the unlocked ball leaves the record, taking it from two balls to one, while neither event
// is raised.
TEST(BallBehaviour, LevelEndExplosionsRaiseNoEvents) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Green, {BallModifier::LockedBall}),
                      BallTestScene::Ball(BallId::Yellow)});
    BallObjectFactory factory(BallSetID::Colored);
    std::vector<BallBehaviour*> ring = scene.BuildRing(factory);
    Recorder recorder;
    EXPECT_FALSE(ring[0]->Explode(0, true));
    EXPECT_FALSE(ModifierActive(ring[0]->State, BallModifier::LockedBall));
    EXPECT_TRUE(ring[1]->Explode(1, true));
    EXPECT_TRUE(recorder.disposed.empty());
    EXPECT_TRUE(recorder.exploded.empty());
    EXPECT_EQ(scene.Current().Balls.size(), 1u);
}

// The iced ball sits in slot 0 of a ring of ten. Slot 9 is its neighbour across the wrap and slot
// 1 its neighbour on the other side, so both melt it; slot 2 is two steps away and does not.
// Dynamite in slot 1 shows that being adjacent is not enough, as the kind of the exploding ball
// counts too.
TEST(BallBehaviour, IceMeltsOnlyNextToAnOrdinaryExplosion) {
    struct Case {
        int explodedSlot;
        BallId explodedKind;
        bool melts;
    };
    const Case cases[] = {{9, BallId::Yellow, true},
                          {1, BallId::Yellow, true},
                          {2, BallId::Yellow, false},
                          {1, BallId::Dynamite, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explodedSlot);
        BallTestScene scene;
        std::vector<BallState> ring(10, BallTestScene::Ball(BallId::Green));
        // The vector was filled with copies of one record, which share an id, and balls leave the
        // level's record by id, so each needs its own.
        for (BallState& ball : ring) ball.InstanceId = BallState::NewInstanceId();
        ring[0] = BallTestScene::Ball(BallId::Blue, {BallModifier::IceBall});
        ring[c.explodedSlot].BallId = c.explodedKind;
        scene.StartLevel(ring);
        BallObjectFactory factory(BallSetID::Colored);
        std::vector<BallBehaviour*> balls = scene.BuildRing(factory);
        Recorder recorder;
        EXPECT_TRUE(balls[c.explodedSlot]->Explode(c.explodedSlot, false));
        // The behaviour and the record carry separate active flags, and both must change together
        // when the ice melts.
        EXPECT_EQ(balls[0]->BallModifierBehaviours[0]->Active, !c.melts);
        EXPECT_EQ(ModifierActive(balls[0]->State, BallModifier::IceBall), !c.melts);
        EXPECT_EQ(recorder.disposed.size(), c.melts ? 1u : 0u);
    }
}

TEST(BallBehaviour, EasyBallLeavesTheRingRecordByItsInstanceId) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Yellow),
                      BallTestScene::Ball(BallId::Empty, {}, BallIdDefinition::Easy),
                      BallTestScene::Ball(BallId::Blue)});
    BallObjectFactory factory(BallSetID::Colored);
    std::vector<BallBehaviour*> ring = scene.BuildRing(factory);
    // Taken before the explosion, because the entry it is read from is the one about to be
    // removed.
    const std::string easyId = scene.Current().Balls[1].InstanceId;
    EXPECT_TRUE(ring[1]->Explode(1, false));
    ASSERT_EQ(scene.Current().Balls.size(), 2u);
    for (const BallState& ball : scene.Current().Balls) EXPECT_NE(ball.InstanceId, easyId);
}

TEST(BallBehaviour, MoveGlidesOnTheFixedStepAndSkipsItsOwnPosition) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Orange)});
    BallObjectFactory factory(BallSetID::Colored);
    BallBehaviour* ball = scene.BuildRing(factory)[0];
    int completed = 0;
    // A move to the current position starts nothing: the flag stays down and the callback is never
    // called, so a caller cannot count on it to continue.
    ball->Move(ball->transform().Position(), 0.2f, [&] { ++completed; });
    EXPECT_FALSE(BallBehaviour::isMoving);
    scene.app.RunFor(0.5);
    EXPECT_EQ(completed, 0);

    const glm::vec3 target{2.0f, 0.0f, 1.0f};
    ball->Move(target, 0.2f, [&] { ++completed; });
    EXPECT_TRUE(BallBehaviour::isMoving);
    // Longer than the 0.2 second glide, so the move has ended and lowered the flag. The count of
    // one comes from this move alone, the skipped one having added nothing.
    scene.app.RunFor(0.3);
    EXPECT_FALSE(BallBehaviour::isMoving);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(glm::length(ball->transform().Position() - target), 0.0f, 1e-4f);
}

TEST(BallBehaviour, SpawnAnimationGrowsBackAndHoldsTheCreatingGate) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Yellow)});
    BallObjectFactory factory(BallSetID::Colored);
    BallBehaviour* ball = scene.BuildRing(factory)[0];
    // A scale other than one shows that the animation returns to the ball's own size rather than
    // to a fixed one.
    ball->transform().SetLocalScale(glm::vec3(0.5f));
    ball->gameObject().SetActive(false);
    ball->SpawnAnimation();
    // The call itself activates the ball, raises the gate and shrinks the ball to zero, before a
    // single frame has run. The gate drops again by the time the growth is over.
    EXPECT_TRUE(ball->gameObject().ActiveSelf());
    EXPECT_TRUE(ThrowingBallBehaviour::Creating);
    EXPECT_EQ(ball->transform().LocalScale(), glm::vec3(0.0f));
    scene.app.RunFor(0.5);
    EXPECT_FALSE(ThrowingBallBehaviour::Creating);
    EXPECT_NEAR(ball->transform().LocalScale().x, 0.5f, 1e-4f);
}

TEST(BallBehaviour, OutlineIsHiddenUntilToggled) {
    BallTestScene scene;
    scene.StartLevel({BallTestScene::Ball(BallId::Green)});
    BallObjectFactory factory(BallSetID::Colored);
    BallBehaviour* ball = scene.BuildRing(factory)[0];
    engine::Transform* outline = ball->transform().Find("Outline");
    // Stops the test here if the child is missing, since the next line dereferences it.
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->gameObject().ActiveSelf());
    ball->ToggleOutline(true);
    EXPECT_TRUE(outline->gameObject().ActiveSelf());
}
