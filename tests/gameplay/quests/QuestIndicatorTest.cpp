/*
 * Checks that quest indicators count the right events, mark a finished quest and pick up restored
 * progress. QuestScene starts a real level with a fixed ring, and the tests raise the ball events
 * themselves instead of playing merges. An event changes the quest's Current in the play state at
 * once, while the indicator's number and done mark follow once its icons have flown.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../level/LevelRecords.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApp.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"
#include "gameplay/quests/QuestElement.h"
#include "gameplay/quests/QuestIndicator.h"

using LevelRecords::Ball;

namespace {

// Member order matters: the driver needs the app, and the subscription writes to the counter
// declared before it.
struct QuestScene {
    engine::HeadlessApp app;
    LevelDriver driver{app};
    int completed = 0;
    engine::Subscription counting{QuestIndicator::Completed, [this] { ++completed; }};

    // The slots are what the tests below refer to: 0 yellow, 1 green, 2 dynamite, 3 disco, 4 blue,
    // 5 orange. Changing this order changes what their cases mean.
    explicit QuestScene(std::vector<QuestState> quests) {
        std::vector<BallState> ring = {Ball(BallId::Yellow), Ball(BallId::Green), Ball(BallId::Dynamite),
                                       Ball(BallId::Disco),  Ball(BallId::Blue),  Ball(BallId::Orange)};
        driver.StartLevel(LevelRecords::Moves(ring, {Ball(BallId::Green)}, 30, std::move(quests)));
    }
    QuestIndicator& Indicator(int i = 0) {
        return *driver.Level()->gameObject().GetComponentInChildren<QuestElement>()->Indicators().at(i);
    }
    BallBehaviour* Ring(int slot) { return driver.Ring().at(slot); }
    QuestState& Quest(int i = 0) { return driver.Info().CurrentState.Quests.at(i); }
    // Finds the number by its place in the indicator: the first child of the third child. Together
    // with MarkedDone, which takes the second child, it ties these tests to the order of the
    // children.
    std::string Shown(int i = 0) {
        return Indicator(i)
            .transform()
            .GetChild(2)
            .GetChild(0)
            .gameObject()
            .GetComponent<engine::ui::Text>()
            ->GetText();
    }
    bool MarkedDone(int i = 0) { return Indicator(i).transform().GetChild(1).gameObject().ActiveSelf(); }
};

// Works on its own copy of the quest, so the one passed in is left as it was.
QuestState Target(QuestState quest, BallId ball, BallSpecialty special, BallModifier modifier) {
    quest.TargetBallId = ball;
    quest.TargetSpecialBallId = special;
    quest.TargetModifierId = modifier;
    return quest;
}

}  // namespace

TEST(QuestIndicator, CountsToItsTargetAndThenMarksTheQuestDone) {
    QuestScene scene({LevelRecords::Quest(QuestId::MergeBalls, 3)});
    EXPECT_EQ(scene.Shown(), "3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene.completed, 0);
        // Raising the event does not remove the ball, so slot 0 can be used again for each count.
        BallBehaviour::Exploding.Raise(scene.Ring(0));
    }
    EXPECT_EQ(scene.completed, 1);
    EXPECT_EQ(scene.Quest().Current, 3);
    // The count is complete but the icons are still flying, so the mark must not show yet; it does
    // after the 1.5 s below.
    EXPECT_FALSE(scene.MarkedDone());
    BallBehaviour::Exploding.Raise(scene.Ring(0));
    EXPECT_EQ(scene.Quest().Current, 3) << "a done quest counts no further";
    scene.app.RunFor(1.5);
    EXPECT_TRUE(scene.MarkedDone());
    EXPECT_EQ(scene.Indicator().RemainingCount(), 0) << "the flying icons have arrived";
}

TEST(QuestIndicator, EachQuestKindCountsItsOwnEvents) {
    struct Case {
        QuestState quest;
        int slot;
        // Chooses the event to raise: true sends the removal of a modifier, false the explosion of
        // the ball in the slot.
        bool modifierRemoval;
        BallModifier modifier;
        bool counts;
    };
    // Each quest asks for 5, so the single event of a case can never finish it.
    const QuestState merge = LevelRecords::Quest(QuestId::MergeBalls, 5);
    const QuestState ofType = Target(LevelRecords::Quest(QuestId::MergeBallsOfType, 5), BallId::Green,
                                     BallSpecialty::None, BallModifier::None);
    const QuestState disco = Target(LevelRecords::Quest(QuestId::DestroySpecial, 5), BallId::Empty,
                                    BallSpecialty::Disco, BallModifier::None);
    const QuestState ice = Target(LevelRecords::Quest(QuestId::MergeBallWithModifier, 5), BallId::Empty,
                                  BallSpecialty::None, BallModifier::IceBall);
    const BallModifier none = BallModifier::None;
    // Each kind has a case that counts and at least one that does not. A plain merge counts yellow
    // but not dynamite, the green quest ignores yellow, and the disco quest ignores dynamite. The
    // ice quest counts the removal of ice, but neither that of a lock nor an explosion.
    for (const Case& c :
         {Case{merge, 0, false, none, true}, Case{merge, 2, false, none, false},
          Case{ofType, 1, false, none, true}, Case{ofType, 0, false, none, false},
          Case{disco, 3, false, none, true}, Case{disco, 2, false, none, false},
          Case{ice, 0, true, BallModifier::IceBall, true},
          Case{ice, 0, true, BallModifier::LockedBall, false}, Case{ice, 0, false, none, false}}) {
        // A new level for each case, so Current starts at 0 and the expected value is exactly 1 or
        // 0.
        QuestScene scene({c.quest});
        if (c.modifierRemoval) {
            BallModifierBehaviour::Disposed.Raise(scene.Ring(c.slot), c.modifier);
        } else {
            BallBehaviour::Exploding.Raise(scene.Ring(c.slot));
        }
        EXPECT_EQ(scene.Quest().Current, c.counts ? 1 : 0)
            << static_cast<int>(c.quest.QuestId) << " slot " << c.slot << " modifier "
            << static_cast<int>(c.modifier);
    }
}

TEST(QuestIndicator, ARebuiltIndicatorShowsTheRestoredProgress) {
    QuestScene scene(
        {LevelRecords::Quest(QuestId::MergeBalls, 3), LevelRecords::Quest(QuestId::MergeBalls, 2)});
    // Progress is written straight into the play state, as if restored, and reaches the indicators
    // through the Initialize update below.
    scene.Quest(0).Current = 1;
    scene.Quest(1).Current = 2;
    scene.driver.State().UpdateState(StateUpdateMode::Initialize);
    // The text shows what is left rather than what is done: 3 - 1 = 2.
    EXPECT_EQ(scene.Shown(0), "2");
    // A quest restored at 2 of 2 is marked at once, without flying icons, and its indicator is
    // disabled. It must not raise Completed again, since it was not finished in this run.
    EXPECT_TRUE(scene.MarkedDone(1));
    EXPECT_FALSE(scene.Indicator(1).Enabled());
    EXPECT_EQ(scene.completed, 0);
}

TEST(QuestIndicator, NothingCountsAfterGameOver) {
    QuestScene scene({LevelRecords::Quest(QuestId::MergeBalls, 3)});
    // The event is raised by hand while the level still stands, so the ring ball used below exists
    // and would count without it.
    LevelBehaviour::GameOver.Raise(false);
    BallBehaviour::Exploding.Raise(scene.Ring(0));
    EXPECT_EQ(scene.Quest().Current, 0);
}
